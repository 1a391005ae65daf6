// Recognises the click that pressed one of the recorder's own buttons, so that it can be dropped.
#pragma once

#include <string>
#include <vector>

namespace recorder {

// A window's outer place and size in screen pixels.
struct WindowBounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// IsOwnWindowClick: true when the last recorded line is a left click (either line form) at a
// point inside window, edges included.
bool IsOwnWindowClick(const std::vector<std::string>& recording, const WindowBounds& window);

}  // namespace recorder
