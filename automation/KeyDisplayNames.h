// KeyDisplayNames: the key-text display of every virtual-key code (1 to 256), as readkey returns
// it. Built once, before any script runs, from the keyboard layout active at that moment.
#pragma once

#include "Host.h"
#include "KeyCodeTexts.h"

namespace automation {

using KeyDisplayNames = KeyCodeTexts;

KeyDisplayNames BuildKeyDisplayNames(host::Host& host);

}  // namespace automation
