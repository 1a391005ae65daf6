// The main window's once-a-second countdown of an input block (Timer2).
#pragma once

#include "Host.h"
#include "PlayerState.h"

namespace player {

// One tick of Timer2: counts BlockInputCount down and releases the block when it reaches 0.
void CountDownInputBlock(host::Host& host, session::PlayerState& player);

}  // namespace player
