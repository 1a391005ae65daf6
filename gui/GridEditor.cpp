#include "GridEditor.h"

#include <commctrl.h>

#include "GridDialogCode.h"

namespace gui {

GridEditor::~GridEditor() {
    if (edit_ && IsWindow(edit_)) DestroyWindow(edit_);
}

bool GridEditor::isOpen() const {
    return edit_ && IsWindowVisible(edit_);
}

std::string GridEditor::text() const {
    const int length = GetWindowTextLengthA(edit_);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    GetWindowTextA(edit_, &text[0], length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

void GridEditor::setText(const std::string& text) {
    SetWindowTextA(edit_, text.c_str());
}

void GridEditor::create() {
    edit_ = CreateWindowExA(0, "EDIT", "", WS_CHILD | ES_AUTOHSCROLL, 0, 0, 0, 0, grid_.handle(),
                            nullptr, GetModuleHandleA(nullptr), nullptr);
    SetWindowSubclass(edit_, editProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

void GridEditor::open(const RECT& box, HFONT font, const std::string& cellText,
                      const std::string& text) {
    if (!edit_) create();
    if (font) SendMessageA(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    textBeforeEdit_ = cellText;
    MoveWindow(edit_, box.left, box.top, box.right - box.left, box.bottom - box.top, TRUE);
    ShowWindow(edit_, SW_SHOW);
    SetWindowTextA(edit_, text.c_str());
    SetFocus(edit_);
    const LRESULT length = SendMessageA(edit_, WM_GETTEXTLENGTH, 0, 0);
    SendMessageA(edit_, EM_SETSEL, static_cast<WPARAM>(length), length);
}

void GridEditor::close() {
    if (!isOpen()) return;
    const bool hadFocus = GetFocus() == edit_;
    ShowWindow(edit_, SW_HIDE);
    if (hadFocus) SetFocus(grid_.handle());
}

void GridEditor::send(UINT message, WPARAM wParam, LPARAM lParam) {
    SendMessageA(edit_, message, wParam, lParam);
}

LRESULT CALLBACK GridEditor::editProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR data) {
    auto* editor = reinterpret_cast<GridEditor*>(data);
    switch (message) {
        case WM_GETDLGCODE:
            return GridDialogCode(lParam) | DefSubclassProc(hwnd, message, wParam, lParam);
        case WM_KEYDOWN:
            if (editor->onKey && editor->onKey(static_cast<WORD>(wParam))) return 0;
            break;
        case WM_CHAR:
            if (wParam == VK_RETURN || wParam == VK_ESCAPE) return 0;
            break;
        case WM_KILLFOCUS:
            editor->close();
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(hwnd, editProc, 0);
            break;
        default:
            break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace gui
