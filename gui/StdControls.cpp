#include "StdControls.h"

#include <commctrl.h>

#include "Font.h"
#include "TextLines.h"

namespace gui {
namespace {

DWORD MemoScrollStyle(ScrollBars scrollBars) {
    switch (scrollBars) {
        case ScrollBars::None:
            return ES_AUTOHSCROLL | ES_AUTOVSCROLL;
        case ScrollBars::Horizontal:
            return WS_HSCROLL | ES_AUTOHSCROLL | ES_AUTOVSCROLL;
        case ScrollBars::Vertical:
            return WS_VSCROLL | ES_AUTOVSCROLL;
        case ScrollBars::Both:
            return WS_HSCROLL | WS_VSCROLL | ES_AUTOHSCROLL | ES_AUTOVSCROLL;
    }
    return 0;
}

// Selects the end of an edit control's text.
void SelectEnd(HWND edit) {
    const LRESULT length = SendMessageA(edit, WM_GETTEXTLENGTH, 0, 0);
    SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(length), length);
}

// A memo leaves Tab to the dialog manager, which moves on to the next control, as a form's
// memo does unless it is told to take tabs; the edit control on its own would insert them.
LRESULT CALLBACK MemoProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR self) {
    if (message == WM_KEYDOWN) {
        Memo* memo = reinterpret_cast<Memo*>(self);
        if (memo->onKeyDown) memo->onKeyDown(static_cast<WORD>(wParam), CurrentShift());
    }
    if (message == WM_GETDLGCODE) {
        LRESULT code = DefSubclassProc(hwnd, message, wParam, lParam) & ~DLGC_WANTTAB;
        const auto* msg = reinterpret_cast<const MSG*>(lParam);
        if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_TAB) code &= ~DLGC_WANTMESSAGE;
        return code;
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(hwnd, MemoProc, 0);
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

KeyShift CurrentShift() {
    KeyShift shift;
    shift.shift = GetKeyState(VK_SHIFT) < 0;
    shift.ctrl = GetKeyState(VK_CONTROL) < 0;
    shift.alt = GetKeyState(VK_MENU) < 0;
    return shift;
}

// --- Label ---

Label::Label(Container& parent, int left, int top, const std::string& caption, int id)
    : Control(parent, "STATIC", caption, SS_LEFT | SS_NOPREFIX, 0, {left, top, 0, 0}, id) {
    fitToText();
}

void Label::setCaption(const std::string& caption) {
    setText(caption);
    fitToText();
}

void Label::fitToText() {
    const std::string caption = text();
    HDC dc = GetDC(handle());
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(handle(), WM_GETFONT, 0, 0)));
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(handle(), dc);
    const Bounds b = bounds();
    SetWindowPos(handle(), nullptr, b.left, b.top, size.cx, metrics.tmHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

// --- Edit ---

Edit::Edit(Container& parent, const Bounds& bounds, int id)
    : Control(parent, "EDIT", "", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, bounds, id) {}

// --- Memo ---

Memo::Memo(Container& parent, const Bounds& bounds, int id, ScrollBars scrollBars)
    : Control(parent, "EDIT", "",
              WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | MemoScrollStyle(scrollBars),
              WS_EX_CLIENTEDGE, bounds, id) {
    SetWindowSubclass(handle(), MemoProc, 0, reinterpret_cast<DWORD_PTR>(this));
    // An edit control keeps about 30,000 characters unless told otherwise; a memo keeps all.
    SendMessageA(handle(), EM_SETLIMITTEXT, 0, 0);
}

std::vector<std::string> Memo::lines() const {
    return SplitLines(text());
}

void Memo::addLines(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    // One replacement, so one repaint, however many lines.
    const std::string insert = LineToAppend(text(), JoinLines(lines));
    SelectEnd(handle());
    SendMessageA(handle(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(insert.c_str()));
}

void Memo::deleteLastLine() {
    std::vector<std::string> all = lines();
    if (all.empty()) return;
    all.pop_back();
    setText(JoinLines(all));
}

// --- buttons ---

void Clickable::onCommand(WORD code) {
    if (code == BN_CLICKED && onClick) onClick();
}

Button::Button(Container& parent, const Bounds& bounds, const std::string& caption, int id)
    : Clickable(parent, "BUTTON", caption, WS_TABSTOP | BS_PUSHBUTTON, 0, bounds, id) {}

CheckBox::CheckBox(Container& parent, const Bounds& bounds, const std::string& caption, int id)
    : Clickable(parent, "BUTTON", caption, WS_TABSTOP | BS_AUTOCHECKBOX, 0, bounds, id) {}

bool CheckBox::checked() const {
    return SendMessageA(handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CheckBox::setChecked(bool checked) {
    SendMessageA(handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

RadioButton::RadioButton(Container& parent, const Bounds& bounds, const std::string& caption,
                         int id)
    : Clickable(parent, "BUTTON", caption, WS_TABSTOP | BS_AUTORADIOBUTTON, 0, bounds, id, true) {}

bool RadioButton::checked() const {
    return SendMessageA(handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Selecting one button of a group clears the others, as a click would.
void RadioButton::setChecked(bool checked) {
    if (checked) {
        HWND first = handle();
        while (!(GetWindowLongA(first, GWL_STYLE) & WS_GROUP)) {
            HWND previous = GetWindow(first, GW_HWNDPREV);
            if (!previous) break;
            first = previous;
        }
        for (HWND sibling = first; sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
            if (sibling != first && (GetWindowLongA(sibling, GWL_STYLE) & WS_GROUP)) break;
            if (sibling != handle()) SendMessageA(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
    SendMessageA(handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace gui
