// The virtual-key codes that are watched by polling: readkey's and the recorder's. No other
// dependencies, so that the recorder shares it without the interpreter.
#pragma once

#include <vector>

namespace automation {

// ScannedKeyCodes, ascending.
const std::vector<int>& ScannedKeyCodes();

}  // namespace automation
