// RecorderKeyNames: the text that a recorded line writes for each virtual-key code (1 to 256).
// The character keys are placed where the keyboard layout of the moment puts them.
#pragma once

#include <functional>

#include "KeyCodeTexts.h"

namespace recorder {

using RecorderKeyNames = automation::KeyCodeTexts;

// VkKeyScanA: low byte the virtual-key code of the key that types ch, -1 when none does.
using KeyScan = std::function<int(char ch)>;

RecorderKeyNames BuildRecorderKeyNames(const KeyScan& scan);

}  // namespace recorder
