// Whether input can reach the desktop's windows: the input desktop must be ours (it is not while
// the workstation is locked), and the foreground program must not run at a higher integrity
// level than ours (the system drops input sent to it).
#include "Win32Host.h"

#include <string>

namespace host {
namespace {

class DesktopHandle {
  public:
    DesktopHandle() : handle_(OpenInputDesktop(0, FALSE, DESKTOP_READOBJECTS)) {}
    ~DesktopHandle() {
        if (handle_ != nullptr) CloseDesktop(handle_);
    }
    DesktopHandle(const DesktopHandle&) = delete;
    DesktopHandle& operator=(const DesktopHandle&) = delete;
    HDESK Get() const { return handle_; }

  private:
    HDESK handle_;
};

class KernelHandle {
  public:
    explicit KernelHandle(HANDLE handle) : handle_(handle) {}
    ~KernelHandle() {
        if (handle_ != nullptr) CloseHandle(handle_);
    }
    KernelHandle(const KernelHandle&) = delete;
    KernelHandle& operator=(const KernelHandle&) = delete;
    HANDLE Get() const { return handle_; }

  private:
    HANDLE handle_;
};

std::string DesktopName(HDESK desktop) {
    char name[256] = {};
    DWORD needed = 0;
    if (!GetUserObjectInformationA(desktop, UOI_NAME, name, sizeof name - 1, &needed)) return {};
    return name;
}

// The integrity level (the label's last sub-authority) of a process; -1 when it cannot be read.
long IntegrityOf(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return -1;
    const KernelHandle tokenScope(token);
    unsigned char buffer[256];
    DWORD size = 0;
    if (!GetTokenInformation(token, TokenIntegrityLevel, buffer, sizeof buffer, &size)) return -1;
    const PSID sid = reinterpret_cast<TOKEN_MANDATORY_LABEL*>(buffer)->Label.Sid;
    const UCHAR count = *GetSidSubAuthorityCount(sid);
    if (count == 0) return -1;
    return static_cast<long>(*GetSidSubAuthority(sid, count - 1));
}

bool ForegroundRunsHigher() {
    DWORD processId = 0;
    if (GetWindowThreadProcessId(GetForegroundWindow(), &processId) == 0) return false;
    if (processId == GetCurrentProcessId()) return false;
    const KernelHandle other(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    if (other.Get() == nullptr) return false;
    const long theirs = IntegrityOf(other.Get());
    const long ours = IntegrityOf(GetCurrentProcess());
    return theirs >= 0 && ours >= 0 && theirs > ours;
}

}  // namespace

InputRefusal Win32Host::WhyInputCannotArrive() {
    const DesktopHandle input;
    if (input.Get() == nullptr) return InputRefusal::OtherDesktop;
    if (DesktopName(input.Get()) != DesktopName(GetThreadDesktop(GetCurrentThreadId()))) {
        return InputRefusal::OtherDesktop;
    }
    return ForegroundRunsHigher() ? InputRefusal::HigherIntegrity : InputRefusal::None;
}

}  // namespace host
