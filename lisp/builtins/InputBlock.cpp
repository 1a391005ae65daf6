#include "InputBlock.h"

namespace lisp {

void SetInputBlock(host::Host& host, session::PlayerState& player, int seconds) {
    player.BlockInputCount = seconds;
    if (seconds != 0) {
        host.BlockInput(true);
        player.SwitchBlockCountdown(true);
    } else {
        player.SwitchBlockCountdown(false);
        host.BlockInput(false);
    }
}

void LiftInputBlock(host::Host& host, session::PlayerState& player) {
    if (player.BlockInputCount <= 0) return;
    player.SwitchBlockCountdown(false);
    host.BlockInput(false);
}

void RestoreInputBlock(host::Host& host, session::PlayerState& player) {
    if (player.BlockInputCount <= 0) return;
    player.SwitchBlockCountdown(true);
    host.BlockInput(true);
}

}  // namespace lisp
