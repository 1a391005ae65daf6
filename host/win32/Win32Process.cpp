// Starting programs and opening documents.
#include "Win32Host.h"

#include <shellapi.h>
#include <vector>

#include "ComScope.h"

namespace host {

bool Win32Host::StartProcess(const ProcessRequest& request) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    std::vector<char> commandLine(request.commandLine.begin(), request.commandLine.end());
    commandLine.push_back('\0');  // CreateProcessA may write into the command line
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_DEFAULT_ERROR_MODE, nullptr, nullptr, &startup, &process)) {
        return false;
    }
    if (request.wait) {
        const DWORD step = request.pollMs > 0 ? static_cast<DWORD>(request.pollMs) : 1;
        while (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) ::Sleep(step);
    }
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return true;
}

bool Win32Host::ShellOpen(const std::string& file, bool wait) {
    ComScope com;
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.hwnd = mainWindow_;
    info.lpVerb = "open";
    info.lpFile = file.c_str();
    info.lpParameters = "";
    info.lpDirectory = "";
    info.nShow = SW_SHOW;
    if (!ShellExecuteExA(&info)) return false;
    if (info.hProcess != nullptr) {
        if (wait) WaitForSingleObject(info.hProcess, INFINITE);
        CloseHandle(info.hProcess);
    }
    return true;
}

}  // namespace host
