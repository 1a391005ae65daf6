#include "InputHooks.h"

#include <utility>

#include "TargetWindows.h"
#include "WatchedCodes.h"

namespace recorder {
namespace {

// The hooks' procedures have no context of their own: the one set of the program, set and
// cleared on the hooks' thread.
InputHooks* active = nullptr;

// The event's own time; the clock now when the system left it out.
std::uint32_t EventTime(DWORD time) {
    return time != 0 ? time : GetTickCount();
}

struct ButtonChange {
    int code;
    bool down;
};

// The button and direction of a mouse message; code 0 for movement, the wheel and the rest.
ButtonChange ButtonOf(WPARAM message) {
    switch (message) {
        case WM_LBUTTONDOWN:
            return {VK_LBUTTON, true};
        case WM_LBUTTONUP:
            return {VK_LBUTTON, false};
        case WM_RBUTTONDOWN:
            return {VK_RBUTTON, true};
        case WM_RBUTTONUP:
            return {VK_RBUTTON, false};
        case WM_MBUTTONDOWN:
            return {VK_MBUTTON, true};
        case WM_MBUTTONUP:
            return {VK_MBUTTON, false};
        default:
            return {0, false};
    }
}

}  // namespace

InputHooks::InputHooks(HWND window, UINT changeMessage, UINT quitMessage)
    : window_(window),
      changeMessage_(changeMessage),
      quitMessage_(quitMessage),
      thread_([this] { Install(); }, [this] { Uninstall(); }) {}

void InputHooks::Install() {
    active = this;
    const HINSTANCE module = GetModuleHandleA(nullptr);
    keyboard_ = SetWindowsHookExA(WH_KEYBOARD_LL, KeyboardProc, module, 0);
    mouse_ = SetWindowsHookExA(WH_MOUSE_LL, MouseProc, module, 0);
}

void InputHooks::Uninstall() {
    if (keyboard_) UnhookWindowsHookEx(keyboard_);
    if (mouse_) UnhookWindowsHookEx(mouse_);
    active = nullptr;
}

std::vector<InputChange> InputHooks::TakeChanges() {
    const std::lock_guard<std::mutex> hold(changesLock_);
    return std::exchange(changes_, {});
}

void InputHooks::Add(const InputChange& change) {
    const std::lock_guard<std::mutex> hold(changesLock_);
    // One message for a run of changes: the window takes them all at once.
    if (changes_.empty()) PostMessageA(window_, changeMessage_, 0, 0);
    changes_.push_back(change);
}

bool InputHooks::IsQuitKey(const KBDLLHOOKSTRUCT& key, bool down) {
    if (key.vkCode != 'Q') return false;
    // Ctrl with Alt is AltGr on many layouts, which types characters (AltGr+Q is @ in some).
    if (down && altDown_ && !ctrlDown_) {
        if (!quitKeyDown_) PostMessageA(window_, quitMessage_, 0, 0);
        quitKeyDown_ = true;
        return true;
    }
    if (!down && quitKeyDown_) {
        quitKeyDown_ = false;
        return true;
    }
    return false;
}

LRESULT CALLBACK InputHooks::KeyboardProc(int code, WPARAM message, LPARAM data) {
    if (code == HC_ACTION && active) {
        const auto& key = *reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
        const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
        const int watched = WatchedCodeOf(static_cast<int>(key.vkCode));
        if (watched == VK_MENU) active->altDown_ = down;
        if (watched == VK_CONTROL) active->ctrlDown_ = down;
        if (active->IsQuitKey(key, down)) return 1;
        if (watched != 0) {
            InputChange change{watched, down, EventTime(key.time), {}, {}};
            // The window a press goes to is the one in front now: by the time the change is
            // recorded, the user may have switched to another.
            if (down) change.target = ForegroundTarget();
            active->Add(change);
        }
    }
    return CallNextHookEx(nullptr, code, message, data);
}

LRESULT CALLBACK InputHooks::MouseProc(int code, WPARAM message, LPARAM data) {
    if (code == HC_ACTION && active) {
        const ButtonChange button = ButtonOf(message);
        if (button.code != 0) {
            const auto& mouse = *reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
            InputChange change{
                button.code, button.down, EventTime(mouse.time), {mouse.pt.x, mouse.pt.y}, {}};
            if (button.down) change.target = WindowUnder(change.at);
            active->Add(change);
        }
    }
    return CallNextHookEx(nullptr, code, message, data);
}

}  // namespace recorder
