// The input block of `blockinput`: the seconds left live in PlayerState, the countdown is the
// main window's (PlayerState::BlockCountdown), the block itself is the host's.
#pragma once

#include "Host.h"
#include "PlayerState.h"

namespace lisp {

// blockinput's switch: a count other than 0 blocks input and starts the countdown; 0 stops
// the countdown and unblocks input at once.
void SetInputBlock(host::Host& host, session::PlayerState& player, int seconds);

// The two steps of the guard around whatever the person must be able to use (a dialog, a
// click, a form): while a block is in force (BlockInputCount > 0) the first lifts it and stops
// its countdown, the second puts both back. The count itself is not changed.
void LiftInputBlock(host::Host& host, session::PlayerState& player);
void RestoreInputBlock(host::Host& host, session::PlayerState& player);

// The guard for a scope: the block is put back however the scope ends.
class InputBlockLifted {
  public:
    InputBlockLifted(host::Host& host, session::PlayerState& player)
        : host_(host), player_(player) {
        LiftInputBlock(host_, player_);
    }
    ~InputBlockLifted() { RestoreInputBlock(host_, player_); }
    InputBlockLifted(const InputBlockLifted&) = delete;
    InputBlockLifted& operator=(const InputBlockLifted&) = delete;

  private:
    host::Host& host_;
    session::PlayerState& player_;
};

// Runs a dialog with the block lifted and puts it back after, tested again: a menu action run
// while the dialog was up may have ended the block. A dialog that throws leaves it lifted.
template <typename Dialog>
auto WithInputBlockLifted(host::Host& host, session::PlayerState& player, Dialog dialog) {
    LiftInputBlock(host, player);
    auto answer = dialog();
    RestoreInputBlock(host, player);
    return answer;
}

}  // namespace lisp
