// The common dialogs: message box, open and save file, folder, find, and a modal input box.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include <functional>
#include <string>

namespace gui {

// MessageBoxA with the given owner (null for none); returns the button pressed (IDOK, ...).
int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT flags);

// Open or save file dialog; its settings persist between calls, as a form's dialog component's.
class FileDialog {
  public:
    enum class Kind { Open, Save };
    explicit FileDialog(Kind kind) : kind_(kind) {}

    std::string initialDir;
    // Pairs of description and pattern separated by "|", e.g. "Text (*.txt)|*.txt".
    std::string filter;
    std::string defaultExt;  // with or without the leading dot
    std::string title;
    std::string fileName;  // the chosen path after execute() returned true

    // Shows the dialog modally; false when cancelled.
    bool execute(HWND owner);

  private:
    Kind kind_;
};

// The folder browser and the modal input box live with the desktop seam, which the built-ins
// use too: host::BrowseForFolder (host/win32/FolderDialog.h) and host::RunInputDialog
// (host/win32/InputDialog.h).

// The modeless find dialog; its owner must be a Form, which passes the dialog's messages on.
class FindDialog {
  public:
    FindDialog();
    FindDialog(const FindDialog&) = delete;
    FindDialog& operator=(const FindDialog&) = delete;
    ~FindDialog();

    // FR_ flags of the find dialog (FR_HIDEMATCHCASE, FR_NOUPDOWN, FR_HIDEWHOLEWORD, ...).
    DWORD options = FR_DOWN;
    void show(HWND owner);
    void close();
    std::string findText() const { return buffer_; }

    // Runs when the user presses the find button.
    std::function<void()> onFind;

    // The registered message that the dialog sends to its owner, and its handling there.
    static UINT Message();
    static void Dispatch(LPARAM lParam);

  private:
    FINDREPLACEA request_;
    char buffer_[256];
    HWND dialog_ = nullptr;
};

}  // namespace gui
