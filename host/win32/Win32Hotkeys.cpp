// System-wide hotkeys, delivered to the player's main window as WM_HOTKEY.
#include "Win32Host.h"

namespace host {

// Held down, a hotkey would fire again and again; a system without MOD_NOREPEAT refuses the
// flag, and the hotkey is then asked for without it.
bool Win32Host::RegisterHotkey(const HotkeyRequest& request) {
    const UINT modifiers = static_cast<UINT>(request.modifiers);
    const UINT vk = static_cast<UINT>(request.vk);
    if (RegisterHotKey(mainWindow_, request.id, modifiers | MOD_NOREPEAT, vk)) return true;
    if (GetLastError() == ERROR_HOTKEY_ALREADY_REGISTERED) return false;
    return RegisterHotKey(mainWindow_, request.id, modifiers, vk) != 0;
}

void Win32Host::UnregisterHotkey(int id) {
    UnregisterHotKey(mainWindow_, id);
}

}  // namespace host
