#include "InputBlockCountdown.h"

namespace player {

void CountDownInputBlock(host::Host& host, session::PlayerState& player) {
    if (player.BlockInputCount <= 0) return;
    --player.BlockInputCount;
    if (player.BlockInputCount <= 0) host.BlockInput(false);
}

}  // namespace player
