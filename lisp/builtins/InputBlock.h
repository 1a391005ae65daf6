// The input block of `blockinput`: the count of seconds lives in PlayerState, the countdown is
// the main window's Timer2 (PlayerState::Timer2Enabled), the block itself is the host's.
#pragma once

#include "Host.h"
#include "Interpreter.h"

namespace lisp {

// blockinput's switch: a count other than 0 blocks input and starts the countdown; 0 stops
// the countdown and unblocks input at once.
void SetInputBlock(Interpreter& lisp, int seconds);

// Runs a dialog with the block lifted, so that the person can answer, and restores it after;
// nothing changes while no block is in force. The count itself is not changed.
template <typename Dialog>
auto WithInputBlockLifted(Interpreter& lisp, Dialog dialog) {
    PlayerState& player = lisp.Player();
    host::Host& desktop = lisp.GetHost();
    if (player.BlockInputCount > 0) {
        player.Timer2Enabled = false;
        desktop.BlockInput(false);
    }
    auto answer = dialog();
    // Tested again: a menu action run while the dialog was up may have ended the block.
    if (player.BlockInputCount > 0) {
        player.Timer2Enabled = true;
        desktop.BlockInput(true);
    }
    return answer;
}

}  // namespace lisp
