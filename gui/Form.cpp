#include "Form.h"

#include "Application.h"
#include "Dialogs.h"
#include "Menu.h"

namespace gui {
namespace {

bool mainFormTaken = false;

DWORD StyleFor(BorderStyle style) {
    switch (style) {
        case BorderStyle::Sizeable:
            return WS_OVERLAPPEDWINDOW;
        case BorderStyle::Single:
            return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
        case BorderStyle::None:
            return WS_POPUP;
    }
    return WS_OVERLAPPEDWINDOW;
}

const DWORD kBorderBits = WS_OVERLAPPEDWINDOW | WS_POPUP;

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

}  // namespace

Form::Form(const std::string& caption, const Bounds& bounds, Font font, const char* className)
    : Container(nullptr), font_(std::move(font)), isMain_(!mainFormTaken), dpi_(ScreenDpi()) {
    mainFormTaken = true;
    setContainerFont(&font_);
    registerClass(className, COLOR_BTNFACE, CS_DBLCLKS);
    create(className, nullptr, caption, StyleFor(BorderStyle::Sizeable) | WS_CLIPCHILDREN,
           WS_EX_CONTROLPARENT, bounds, 0);
    setFont(font_);
    Application::AddForm(handle());
}

Form::~Form() {
    if (handle()) Application::RemoveForm(handle());
}

void Form::show() {
    realign();
    ShowWindow(handle(), SW_SHOW);
    UpdateWindow(handle());
    // The first control in tab order gets the focus, as a dialog's would.
    if (HWND first = GetNextDlgTabItem(handle(), nullptr, FALSE)) SetFocus(first);
}

void Form::close() {
    PostMessageA(handle(), WM_CLOSE, 0, 0);
}

void Form::setBorderStyle(BorderStyle style) {
    const LONG current = GetWindowLongA(handle(), GWL_STYLE);
    SetWindowLongA(handle(), GWL_STYLE,
                   static_cast<LONG>((current & ~kBorderBits) | StyleFor(style)));
    SetWindowPos(handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void Form::setStayOnTop(bool stayOnTop) {
    SetWindowPos(handle(), stayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Form::setMenu(MainMenu& menu) {
    menu_ = &menu;
    SetMenu(handle(), menu.handle());
}

// Left alone, a reactivated window (after a message box, say) takes the focus itself; a form
// gives it back to the control that had it, or to its first control.
void Form::onActivate(bool active) {
    if (!active) {
        HWND focus = GetFocus();
        if (focus && IsChild(handle(), focus)) lastFocus_ = focus;
        return;
    }
    HWND target = lastFocus_;
    if (!target || !IsChild(handle(), target) || !IsWindowVisible(target) ||
        !IsWindowEnabled(target)) {
        target = GetNextDlgTabItem(handle(), nullptr, FALSE);
    }
    SetFocus(target ? target : handle());
}

LRESULT Form::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (onMessage && onMessage(message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_COMMAND:
            // Menu items arrive without a control handle.
            if (lParam == 0 && HIWORD(wParam) == 0 && MenuItem::Dispatch(LOWORD(wParam))) return 0;
            break;
        case WM_PAINT:
            if (onPaint) {
                const LRESULT painted = Container::handleMessage(message, wParam, lParam);
                onPaint();
                return painted;
            }
            break;
        case WM_SIZE: {
            const LRESULT sized = Container::handleMessage(message, wParam, lParam);
            if (onResize) onResize();
            return sized;
        }
        case WM_ACTIVATE:
            onActivate(LOWORD(wParam) != WA_INACTIVE);
            return 0;
        case WM_DPICHANGED: {
            const int from = dpi_;
            dpi_ = HIWORD(wParam);
            dpiScaling_.apply(handle(), from, dpi_, *reinterpret_cast<const RECT*>(lParam));
            if (onDpiChanged) onDpiChanged(from, dpi_);
            return 0;
        }
        case WM_CLOSE:
            if (!isMain_) break;
            if (onDestroy) onDestroy();
            Application::EndProgram(0);
        case WM_DESTROY:
            if (onDestroy) onDestroy();
            Application::RemoveForm(handle());
            if (isMain_) PostQuitMessage(0);
            return 0;
        default:
            if (message == FindDialog::Message()) {
                FindDialog::Dispatch(lParam);
                return 0;
            }
            break;
    }
    return Container::handleMessage(message, wParam, lParam);
}

}  // namespace gui
