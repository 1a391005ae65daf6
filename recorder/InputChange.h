// One change of a key or mouse button as the recorder sees it, from a hook or from a poll.
#pragma once

#include <array>
#include <cstdint>

namespace recorder {

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

struct InputChange {
    int code = 0;  // virtual-key code; 1, 2 and 4 are the left, right and middle buttons
    bool down = false;
    std::uint32_t timeMs = 0;  // the system's millisecond clock when it happened
    ScreenPoint at;            // the pointer then, in screen pixels
};

// The down state of every virtual-key code, indexed by the code.
using KeyStates = std::array<bool, 257>;

}  // namespace recorder
