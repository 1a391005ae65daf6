// The message box and the folder browser.
#include "FolderDialog.h"
#include "Win32Host.h"

#include <shlobj.h>
#include "ComScope.h"

namespace host {
namespace {

UINT ButtonStyle(BoxButtons buttons) {
    switch (buttons) {
        case BoxButtons::Ok:
            return MB_OK;
        case BoxButtons::OkCancel:
            return MB_OKCANCEL;
        case BoxButtons::YesNo:
            return MB_YESNO;
        case BoxButtons::YesNoCancel:
            return MB_YESNOCANCEL;
    }
    return MB_OK;
}

UINT IconStyle(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::None:
            return 0;
        case BoxIcon::Information:
            return MB_ICONINFORMATION;
        case BoxIcon::Warning:
            return MB_ICONWARNING;
        case BoxIcon::Error:
            return MB_ICONERROR;
        case BoxIcon::Question:
            return MB_ICONQUESTION;
    }
    return 0;
}

// Selects the starting folder once the browser is up.
int CALLBACK StartInFolder(HWND dialog, UINT message, LPARAM, LPARAM folder) {
    if (message == BFFM_INITIALIZED && folder != 0) {
        SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, folder);
    }
    return 0;
}

// This thread's queued key messages (the presses a busy evaluation never read).
void DropQueuedKeys() {
    MSG message;
    while (PeekMessageA(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    }
}

}  // namespace

BoxAnswer Win32Host::ShowMessageBox(const MessageBoxRequest& request) {
    UINT style = ButtonStyle(request.buttons) | IconStyle(request.icon);
    if (request.systemModal) style |= MB_SYSTEMMODAL;
    if (request.setForeground) style |= MB_SETFOREGROUND;
    // Wine ends a Yes/No box on Escape with Cancel, an answer Windows never gives: the break key
    // that raised the evaluator's question would answer it at once. Such a box is asked again.
    if (request.dropQueuedKeys) DropQueuedKeys();
    int answer = IDCANCEL;
    do {
        answer = MessageBoxA(nullptr, request.text.c_str(), request.caption.c_str(), style);
    } while (answer == IDCANCEL && request.buttons == BoxButtons::YesNo);
    switch (answer) {
        case IDOK:
            return BoxAnswer::Ok;
        case IDYES:
            return BoxAnswer::Yes;
        case IDNO:
            return BoxAnswer::No;
        default:
            return BoxAnswer::Cancel;
    }
}

// No "new folder" button, no edit box: the browser only chooses among existing folders.
bool BrowseForFolder(HWND owner, const std::string& caption, std::string& directory) {
    ComScope com;
    BROWSEINFOA browse{};
    browse.hwndOwner = owner;
    browse.lpszTitle = caption.c_str();
    browse.ulFlags = BIF_RETURNONLYFSDIRS;
    browse.lpfn = StartInFolder;
    browse.lParam = directory.empty() ? 0 : reinterpret_cast<LPARAM>(directory.c_str());
    LPITEMIDLIST chosen = SHBrowseForFolderA(&browse);
    if (chosen == nullptr) return false;
    char path[MAX_PATH] = {};
    const bool isFolder = SHGetPathFromIDListA(chosen, path) != 0;
    CoTaskMemFree(chosen);
    if (isFolder) directory = path;
    return isFolder;
}

bool Win32Host::SelectDirectory(const std::string& caption, std::string& directory) {
    return BrowseForFolder(mainWindow_, caption, directory);
}

}  // namespace host
