#include "PopupMenu.h"

namespace gui {

PopupMenu::PopupMenu() : menu_(CreatePopupMenu()) {}

PopupMenu::~PopupMenu() {
    items_.clear();
    DestroyMenu(menu_);
}

void PopupMenu::add(const std::string& caption, std::function<void()> onClick) {
    items_.push_back(std::make_unique<MenuItem>(menu_, caption, false, std::move(onClick)));
}

void PopupMenu::track(HWND owner) {
    POINT at;
    GetCursorPos(&at);
    SetForegroundWindow(owner);
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(
        menu_, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, owner, nullptr));
    // The menu's own messages are over before the owner goes back to the background.
    PostMessageA(owner, WM_NULL, 0, 0);
    if (chosen != 0) MenuItem::Dispatch(chosen);
}

}  // namespace gui
