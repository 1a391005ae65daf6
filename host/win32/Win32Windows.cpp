// Top-level windows, the caret and messages to other programs' windows.
#include "Win32Host.h"

#include <algorithm>

namespace host {
namespace {

HWND Handle(WindowId window) {
    return reinterpret_cast<HWND>(window);
}
WindowId Id(HWND window) {
    return reinterpret_cast<WindowId>(window);
}

constexpr int kTitleBufferBytes = 256;
// How long a message to another program's window may wait for its answer: a program that stops
// reading its messages must not stop the player with it.
constexpr UINT kAnswerTimeoutMs = 3000;

// False only for a window that did not answer in time; one that is gone counts as answered, as
// the message then goes nowhere. (The error code of a time-out is not set reliably.)
bool SendAnswered(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    if (SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL | SMTO_ABORTIFHUNG,
                            kAnswerTimeoutMs, &result) != 0) {
        return true;
    }
    return IsWindow(window) == FALSE;
}

BOOL CALLBACK CollectListedWindow(HWND window, LPARAM list) {
    if (GetWindow(window, GW_OWNER) == nullptr && IsWindowVisible(window)) {
        reinterpret_cast<std::vector<WindowId>*>(list)->push_back(Id(window));
    }
    return TRUE;
}

// Runs query with this thread's input state attached to the foreground window's thread, so that
// GetCaretPos and GetFocus answer for that thread.
template <typename Query>
void WithForegroundInput(Query query) {
    const DWORD own = GetCurrentThreadId();
    const DWORD other = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
    AttachThreadInput(own, other, TRUE);
    query();
    AttachThreadInput(own, other, FALSE);
}

// A process handle opened to wait on, closed with the scope.
class ProcessHandle {
  public:
    explicit ProcessHandle(DWORD processId)
        : handle_(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId)) {}
    ~ProcessHandle() {
        if (handle_ != nullptr) CloseHandle(handle_);
    }
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;
    HANDLE Get() const { return handle_; }

  private:
    HANDLE handle_;
};

}  // namespace

void Win32Host::RestoreIfMinimized(WindowId window) {
    if (IsIconic(Handle(window))) ShowWindow(Handle(window), SW_RESTORE);
}

// A program still starting becomes idle first; then a message round trip shows that the window's
// thread reads its queue, where the keys and clicks that follow will arrive.
bool Win32Host::TakesInput(WindowId window, int timeoutMs) {
    DWORD processId = 0;
    if (GetWindowThreadProcessId(Handle(window), &processId) == 0) return false;
    const DWORD limit = static_cast<DWORD>(std::max(timeoutMs, 0));
    const ProcessHandle process(processId);
    if (process.Get() != nullptr) WaitForInputIdle(process.Get(), limit);
    DWORD_PTR answer = 0;
    return SendMessageTimeoutA(Handle(window), WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, limit,
                               &answer) != 0;
}

WindowId Win32Host::ForegroundWindow() {
    return Id(GetForegroundWindow());
}

bool Win32Host::SetForeground(WindowId window) {
    return SetForegroundWindow(Handle(window)) != 0;
}

bool Win32Host::WindowRect(WindowId window, Rect& rect) {
    RECT r{};
    if (!GetWindowRect(Handle(window), &r)) return false;
    rect = Rect{r.left, r.top, r.right, r.bottom};
    return true;
}

std::string Win32Host::WindowTitle(WindowId window) {
    char buffer[kTitleBufferBytes] = {};
    const int wanted = GetWindowTextLengthA(Handle(window)) + 1;
    const int length = GetWindowTextA(Handle(window), buffer,
                                      wanted < kTitleBufferBytes ? wanted : kTitleBufferBytes);
    return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::string Win32Host::ListedWindowTitle(WindowId window) {
    char buffer[kTitleBufferBytes] = {};
    const int length = GetWindowTextA(Handle(window), buffer, kTitleBufferBytes - 1);
    return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::vector<WindowId> Win32Host::TopLevelWindows() {
    std::vector<WindowId> windows;
    EnumWindows(CollectListedWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

WindowId Win32Host::FindWindowByTitle(const std::string& title) {
    return Id(FindWindowA(nullptr, title.c_str()));
}

WindowId Win32Host::WindowFromPoint(int x, int y) {
    return Id(::WindowFromPoint(POINT{x, y}));
}

bool Win32Host::CaretScreenPosition(Point& caret) {
    POINT pos{};
    RECT focusRect{};
    bool read = false;
    WithForegroundInput([&] {
        read = GetCaretPos(&pos) != 0;
        if (!read) {
            OutputDebugStringA("失敗");
            pos = POINT{};
        }
        GetWindowRect(GetFocus(), &focusRect);
    });
    caret = Point{pos.x + focusRect.left, pos.y + focusRect.top};
    return read;
}

WindowId Win32Host::FocusedWindow() {
    HWND focus = nullptr;
    WithForegroundInput([&] { focus = GetFocus(); });
    return Id(focus);
}

bool Win32Host::SendChar(WindowId window, unsigned code, Delivery how) {
    if (how == Delivery::Send) return SendAnswered(Handle(window), WM_CHAR, code, 0);
    PostMessageA(Handle(window), WM_CHAR, code, 0);
    return true;
}

bool Win32Host::SendImeChar(WindowId window, unsigned code) {
    return SendAnswered(Handle(window), WM_IME_CHAR, code, 0);
}

bool Win32Host::SendPaste(WindowId window) {
    return SendAnswered(Handle(window), WM_PASTE, 0, 0);
}

}  // namespace host
