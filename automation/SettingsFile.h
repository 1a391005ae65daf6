// The player's settings file Tolvex.INI, read the way the player reads it at start-up.
#pragma once

#include <string>

#include "PlayerState.h"

namespace automation {

// The "Option" keys (and the "Lisp" geometry) of the file; a missing file or key gives the
// default. A file that is not a regular file or is too large is a LispError naming it.
session::Settings ReadSettings(const std::string& path);

// Stores the settings in the player's state, with the switches they set: NotLisp and
// HideTaskbar are on only for the value 1.
void TakeSettings(session::PlayerState& player, const session::Settings& settings);

}  // namespace automation
