// One change of a key or mouse button as the recorder sees it, from a hook or from a poll, and
// the window a press went to.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace recorder {

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// The top-level window an input goes to.
struct TargetWindow {
    bool own = false;  // one of the recorder's own windows (its title is never needed)
    std::string title;
    ScreenPoint topLeft;  // the corner of its outer rectangle, in screen pixels
};

struct InputChange {
    int code = 0;  // virtual-key code; 1, 2 and 4 are the left, right and middle buttons
    bool down = false;
    std::uint32_t timeMs = 0;  // the system's millisecond clock when it happened
    ScreenPoint at;            // the pointer then, in screen pixels
    // A press's window as it was when the press happened; none when the change is found later
    // (a poll), and the window is the one that would take it when it is recorded.
    std::optional<TargetWindow> target;
};

// The down state of every virtual-key code, indexed by the code.
using KeyStates = std::array<bool, 257>;

}  // namespace recorder
