#include "Window.h"

#include <stdexcept>

#include "Font.h"

namespace gui {

Window::~Window() {
    if (hwnd_ && IsWindow(hwnd_) && fromHandle(hwnd_) == this) {
        SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

int Window::id() const {
    return GetDlgCtrlID(hwnd_);
}

void Window::setText(const std::string& text) {
    SetWindowTextA(hwnd_, text.c_str());
}

std::string Window::text() const {
    const int length = GetWindowTextLengthA(hwnd_);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const int copied = GetWindowTextA(hwnd_, &text[0], length + 1);
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return text;
}

void Window::setBounds(const Bounds& b) {
    MoveWindow(hwnd_, b.left, b.top, b.width, b.height, TRUE);
}

Bounds Window::bounds() const {
    RECT rect;
    GetWindowRect(hwnd_, &rect);
    HWND parent = (GetWindowLongA(hwnd_, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd_) : nullptr;
    if (parent) MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

bool Window::visible() const {
    return IsWindowVisible(hwnd_) != FALSE;
}

void Window::setEnabled(bool enabled) {
    EnableWindow(hwnd_, enabled ? TRUE : FALSE);
}

bool Window::focused() const {
    return GetFocus() == hwnd_;
}

void Window::setFont(const Font& font) {
    SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font.handle()), TRUE);
}

Window* Window::fromHandle(HWND hwnd) {
    if (!hwnd) return nullptr;
    return reinterpret_cast<Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

void Window::attach(HWND hwnd) {
    hwnd_ = hwnd;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void Window::detach() {
    hwnd_ = nullptr;
}

// --- CustomWindow ---

void CustomWindow::registerClass(const char* className, int background, UINT classStyle) {
    WNDCLASSEXA existing = {};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExA(GetModuleHandleA(nullptr), className, &existing)) return;
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.style = classStyle;
    wc.lpfnWndProc = windowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    wc.hIcon = LoadIconA(wc.hInstance, MAKEINTRESOURCEA(1));
    wc.hbrBackground = background < 0 ? nullptr : reinterpret_cast<HBRUSH>(background + 1);
    wc.lpszClassName = className;
    if (!RegisterClassExA(&wc)) throw std::runtime_error(std::string("RegisterClass ") + className);
}

void CustomWindow::create(const char* className, HWND parent, const std::string& text, DWORD style,
                          DWORD exStyle, const Bounds& b, int id) {
    const HMENU menuOrId =
        (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)) : nullptr;
    HWND hwnd = CreateWindowExA(exStyle, className, text.c_str(), style, b.left, b.top, b.width,
                                b.height, parent, menuOrId, GetModuleHandleA(nullptr), this);
    if (!hwnd) throw std::runtime_error(std::string("CreateWindow ") + className);
}

LRESULT CustomWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(handle(), message, wParam, lParam);
}

LRESULT CALLBACK CustomWindow::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        static_cast<CustomWindow*>(create->lpCreateParams)->attach(hwnd);
    }
    auto* self = dynamic_cast<CustomWindow*>(fromHandle(hwnd));
    if (!self) return DefWindowProcA(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        const LRESULT result = self->handleMessage(message, wParam, lParam);
        self->detach();
        return result;
    }
    return self->handleMessage(message, wParam, lParam);
}

// --- Container ---

const Font* Container::font() const {
    if (font_) return font_;
    return parent_ ? parent_->font() : nullptr;
}

bool Container::addChild(Window& child, bool isRadio) {
    children_.push_back(&child);
    const bool startsGroup = !(isRadio && lastChildWasRadio_);
    lastChildWasRadio_ = isRadio;
    return startsGroup;
}

void Container::realign() {
    RECT client;
    GetClientRect(handle(), &client);
    for (Align pass : {Align::Top, Align::Bottom, Align::Client}) {
        for (Window* child : children_) {
            if (child->align() != pass) continue;
            Bounds b = child->bounds();
            const int width = client.right - client.left;
            if (pass == Align::Top) {
                child->setBounds({client.left, client.top, width, b.height});
                client.top += b.height;
            } else if (pass == Align::Bottom) {
                child->setBounds({client.left, client.bottom - b.height, width, b.height});
                client.bottom -= b.height;
            } else {
                child->setBounds({client.left, client.top, width, client.bottom - client.top});
            }
        }
    }
}

LRESULT Container::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (Window* child = fromHandle(reinterpret_cast<HWND>(lParam))) {
                child->onCommand(HIWORD(wParam));
                return 0;
            }
            break;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            LRESULT result = 0;
            Window* child = fromHandle(header->hwndFrom);
            if (child && child->onNotify(*header, result)) return result;
            break;
        }
        case WM_SIZE:
            realign();
            break;
        default:
            break;
    }
    return CustomWindow::handleMessage(message, wParam, lParam);
}

// --- Control ---

Control::Control(Container& parent, const char* className, const std::string& text, DWORD style,
                 DWORD exStyle, const Bounds& b, int id, bool isRadio) {
    if (parent.addChild(*this, isRadio)) style |= WS_GROUP;
    HWND hwnd = CreateWindowExA(exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                                b.left, b.top, b.width, b.height, parent.handle(),
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                GetModuleHandleA(nullptr), nullptr);
    if (!hwnd) throw std::runtime_error(std::string("CreateWindow ") + className);
    attach(hwnd);
    if (const Font* font = parent.font()) setFont(*font);
}

}  // namespace gui
