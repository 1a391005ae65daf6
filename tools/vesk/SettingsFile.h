// The player's settings file Tolvex.INI, read the way the player reads it at start-up.
#pragma once

#include <string>

#include "PlayerState.h"

namespace vesk {

// The "Option" keys (and the "Lisp" geometry) of the file; a missing file or key gives the
// default.
lisp::Settings ReadSettings(const std::string& path);

}  // namespace vesk
