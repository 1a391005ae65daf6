// Windows, clipboard and window messages of the dry-run desktop.
#include <algorithm>

#include "DryRunHost.h"

namespace host {
namespace {

constexpr std::size_t kTitleBufferBytes = 256;

bool Contains(const Rect& rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

}  // namespace

const WindowDecl* DryRunHost::Window(WindowId window) const {
    if (window == 0 || window > windows_.size()) return nullptr;
    return &windows_[window - 1];
}

WindowId DryRunHost::ForegroundWindow() {
    return zOrder_.empty() ? 0 : zOrder_.front();
}

// The foreground window is also the front of the z-order, as on Windows.
bool DryRunHost::SetForeground(WindowId window) {
    if (Window(window) == nullptr) return false;
    zOrder_.erase(std::find(zOrder_.begin(), zOrder_.end(), window));
    zOrder_.insert(zOrder_.begin(), window);
    return true;
}

bool DryRunHost::WindowRect(WindowId window, Rect& rect) {
    const WindowDecl* decl = Window(window);
    if (decl == nullptr) return false;
    rect = decl->rect;
    return true;
}

std::string DryRunHost::WindowTitle(WindowId window) {
    const WindowDecl* decl = Window(window);
    return decl == nullptr ? std::string() : decl->title.substr(0, kTitleBufferBytes - 1);
}

WindowId DryRunHost::FindWindowByTitle(const std::string& title) {
    for (WindowId id : zOrder_) {
        if (Window(id)->title == title) return id;
    }
    return 0;
}

bool DryRunHost::WaitForWindow(const std::string& title, int timeoutMs,
                               const std::function<void()>& betweenLooks) {
    const bool found = FindWindowByTitle(title) != 0;
    if (!found) {
        betweenLooks();
        Advance(timeoutMs);
    }
    trace_.Line("wait-window " + TraceText(title) + " " + std::to_string(timeoutMs) +
                (found ? " -> found" : " -> timeout"));
    return found;
}

WindowId DryRunHost::WindowFromPoint(int x, int y) {
    for (WindowId id : zOrder_) {
        if (Contains(Window(id)->rect, x, y)) return id;
    }
    return 0;
}

// No window has a caret of its own here: it stands at the foreground window's top-left corner.
bool DryRunHost::CaretScreenPosition(Point& caret) {
    const WindowDecl* decl = Window(ForegroundWindow());
    if (decl == nullptr) {
        caret = Point{};
        return false;
    }
    caret = Point{decl->rect.left, decl->rect.top};
    return true;
}

bool DryRunHost::SendChar(WindowId /*window*/, unsigned code, Delivery how) {
    trace_.Line(std::string(how == Delivery::Send ? "send" : "post") + " WM_CHAR " +
                std::to_string(code));
    return true;
}

bool DryRunHost::SendImeChar(WindowId /*window*/, unsigned code) {
    trace_.Line("send WM_IME_CHAR " + std::to_string(code));
    return true;
}

bool DryRunHost::SendPaste(WindowId /*window*/) {
    trace_.Line("send WM_PASTE");
    return true;
}

bool DryRunHost::SetClipboardText(const std::string& text) {
    trace_.Line("clipboard " + TraceText(text));
    clipboard_ = text;
    return true;
}

}  // namespace host
