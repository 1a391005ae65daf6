// The US keyboard layout, answering as VkKeyScanA and MapVirtualKeyA do under it, so that the
// dry run types the same keys as a US Windows desktop.
#pragma once

namespace host {

// VkKeyScanA: low byte virtual-key code, high byte shift state (1 Shift, 2 Ctrl); -1 when no
// key types the character.
int UsKeyScan(char ch);

// MapVirtualKeyA for mapping types 0 (key code to scan code), 1 (scan code to key code),
// 2 (key code to unshifted character) and 3 (scan code to left/right key code); 0 when there is
// no mapping or the type is unknown.
int UsMapVirtualKey(int code, int mapType);

}  // namespace host
