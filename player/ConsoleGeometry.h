// The Lisp console's place and size, kept in section "Lisp" of the settings file.
#pragma once

#include <string>

#include "PlayerState.h"

namespace player {

struct ConsoleBounds {
    int left = 186;
    int top = 158;
    int width = 696;
    int height = 480;
};

// The settings applied to the window's own bounds. A width or height of 0 or less (a missing
// key) keeps the window's own: a console of no size could not be used.
ConsoleBounds ConsoleBoundsFrom(const session::Settings& settings);

// Writes the four keys; false when the file cannot be written.
bool WriteConsoleBounds(const std::string& settingsPath, const ConsoleBounds& bounds);

}  // namespace player
