#include "InputBlock.h"

namespace lisp {

void SetInputBlock(Interpreter& lisp, int seconds) {
    PlayerState& player = lisp.Player();
    player.BlockInputCount = seconds;
    if (seconds != 0) {
        lisp.GetHost().BlockInput(true);
        player.Timer2Enabled = true;
    } else {
        player.Timer2Enabled = false;
        lisp.GetHost().BlockInput(false);
    }
}

}  // namespace lisp
