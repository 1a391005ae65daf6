#include "InputBlock.h"

namespace lisp {

void SetInputBlock(Interpreter& lisp, int seconds) {
    PlayerState& player = lisp.Player();
    player.BlockInputCount = seconds;
    if (seconds != 0) {
        lisp.GetHost().BlockInput(true);
        player.SwitchBlockCountdown(true);
    } else {
        player.SwitchBlockCountdown(false);
        lisp.GetHost().BlockInput(false);
    }
}

void LiftInputBlock(host::Host& host, PlayerState& player) {
    if (player.BlockInputCount <= 0) return;
    player.SwitchBlockCountdown(false);
    host.BlockInput(false);
}

void RestoreInputBlock(host::Host& host, PlayerState& player) {
    if (player.BlockInputCount <= 0) return;
    player.SwitchBlockCountdown(true);
    host.BlockInput(true);
}

}  // namespace lisp
