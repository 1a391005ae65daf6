// What the player's shutdown does so that a script that stopped half-way leaves nothing pressed.
#pragma once

#include "host/Host.h"

namespace host {

// Releases input blocking, then sends key-up events (extended-key flag, mapped scan code) for
// the left and right mouse buttons, Ctrl, Shift and Alt, in that order.
inline void ReleaseHeldInput(Host& host) {
    host.BlockInput(false);
    for (int vk : {1, 2, 17, 16, 18}) host.SendKey(vk, false, true, host.MapVirtualKeyCode(vk, 0));
}

}  // namespace host
