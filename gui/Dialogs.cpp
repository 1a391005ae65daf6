#include "Dialogs.h"

#include <shlobj.h>

#include <vector>

#include "Application.h"
#include "TextLines.h"

namespace gui {
namespace {

std::string WithoutLeadingDot(const std::string& ext) {
    return !ext.empty() && ext[0] == '.' ? ext.substr(1) : ext;
}

}  // namespace

int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT flags) {
    return MessageBoxA(owner, text.c_str(), caption.c_str(), flags);
}

bool FileDialog::execute(HWND owner) {
    char path[MAX_PATH * 4] = {};
    lstrcpynA(path, fileName.c_str(), sizeof path);
    const std::vector<char> filters = FilterList(filter);
    const std::string ext = WithoutLeadingDot(defaultExt);
    OPENFILENAMEA request = {};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.lpstrFilter = filter.empty() ? nullptr : filters.data();
    request.lpstrFile = path;
    request.nMaxFile = sizeof path;
    request.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
    request.lpstrTitle = title.empty() ? nullptr : title.c_str();
    request.lpstrDefExt = ext.empty() ? nullptr : ext.c_str();
    request.Flags =
        OFN_HIDEREADONLY | OFN_EXPLORER | OFN_NOCHANGEDIR |
        (kind_ == Kind::Open ? OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST : OFN_PATHMUSTEXIST);
    const BOOL chosen =
        kind_ == Kind::Open ? GetOpenFileNameA(&request) : GetSaveFileNameA(&request);
    if (!chosen) return false;
    fileName = path;
    return true;
}

// --- FindDialog ---

FindDialog::FindDialog() : request_(), buffer_() {}

FindDialog::~FindDialog() {
    close();
}

void FindDialog::show(HWND owner) {
    if (dialog_ && IsWindow(dialog_)) {
        SetForegroundWindow(dialog_);
        return;
    }
    request_ = FINDREPLACEA{};
    request_.lStructSize = sizeof request_;
    request_.hwndOwner = owner;
    request_.Flags = options;
    request_.lpstrFindWhat = buffer_;
    request_.wFindWhatLen = sizeof buffer_;
    request_.lCustData = reinterpret_cast<LPARAM>(this);
    dialog_ = FindTextA(&request_);
    if (dialog_) Application::AddModeless(dialog_);
}

void FindDialog::close() {
    if (!dialog_) return;
    Application::RemoveModeless(dialog_);
    if (IsWindow(dialog_)) DestroyWindow(dialog_);
    dialog_ = nullptr;
}

UINT FindDialog::Message() {
    static const UINT message = RegisterWindowMessageA(FINDMSGSTRINGA);
    return message;
}

void FindDialog::Dispatch(LPARAM lParam) {
    auto* request = reinterpret_cast<FINDREPLACEA*>(lParam);
    auto* self = reinterpret_cast<FindDialog*>(request->lCustData);
    if (request->Flags & FR_DIALOGTERM) {
        Application::RemoveModeless(self->dialog_);
        self->dialog_ = nullptr;
    } else if ((request->Flags & FR_FINDNEXT) && self->onFind) {
        self->onFind();
    }
}

}  // namespace gui
