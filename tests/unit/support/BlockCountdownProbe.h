// Stands in for the main window's input-block countdown: tells whether it runs now.
#pragma once

#include "PlayerState.h"

namespace test_support {

class BlockCountdownProbe {
  public:
    explicit BlockCountdownProbe(session::PlayerState& player) {
        player.BlockCountdown = [this](bool on) { running = on; };
    }
    BlockCountdownProbe(const BlockCountdownProbe&) = delete;
    BlockCountdownProbe& operator=(const BlockCountdownProbe&) = delete;

    bool running = false;
};

}  // namespace test_support
