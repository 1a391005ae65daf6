// The key vocabulary of key texts: names to virtual-key codes, the codes sent as extended keys,
// and the codes readkey watches.
#pragma once

#include <string_view>

#include "Host.h"
#include "ScannedKeyCodes.h"

namespace automation {

// The virtual-key code of an upper-case key name ("RET", "F5", "CODE-65", "CODE-$41"); -1 for a
// name that is not in the table. "SEMICOLON" asks the keyboard layout.
int KeyNameToCode(host::Host& host, std::string_view name);

// ExtendedKeyCodes: sent with the extended-key flag and the mapped scan code.
bool IsExtendedKeyCode(int code);

}  // namespace automation
