// Hotkey texts: modifiers out of Ctrl, Alt, Shift and Win joined by "+", then one key, a single
// character ("Ctrl+Alt+M") or a bracketed key name of the key texts ("Ctrl+[F1]").
#pragma once

#include <optional>
#include <string>

#include "Host.h"

namespace automation {

struct Hotkey {
    unsigned modifiers = 0;  // host::kHotkeyCtrl and the others
    int vk = 0;
};

// The hotkey a text names; nothing for a malformed text: an unknown or repeated modifier, no
// key or more than one, a name that is no key, a mouse button or a modifier as the key, a
// double-byte character, a character the keyboard layout cannot type. Modifier names and key
// names may be written in any case.
std::optional<Hotkey> ParseHotkeyText(host::Host& host, const std::string& text);

// Whether a modifier of the hotkey is still held: its action waits for them to be let go, or
// its keys would reach the other program with the person's Ctrl or Alt.
bool HotkeyModifiersHeld(host::Host& host, unsigned modifiers);

}  // namespace automation
