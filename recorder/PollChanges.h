// The changes one poll of the key state finds since the previous poll, none of them lost.
#pragma once

#include <functional>
#include <vector>

#include "InputChange.h"

namespace recorder {

// A watched code as GetAsyncKeyState reports it: down now (the high bit) and pressed since the
// previous reading (the low bit).
struct KeyReading {
    bool down = false;
    bool pressedSince = false;
};
using KeyReader = std::function<KeyReading(int code)>;

// Every watched code that changed from previous, in the order it most likely happened: the
// releases of codes that were down, then the presses in increasing code order (a modifier before
// its key), then the releases of codes pressed and let go between the two polls. All carry
// timeMs and pointer.
std::vector<InputChange> PollChanges(const KeyStates& previous, const KeyReader& read,
                                     std::uint32_t timeMs, ScreenPoint pointer);

}  // namespace recorder
