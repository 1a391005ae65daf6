// Where the recorder's window keeps its files and its two buttons.
#pragma once

#include <string>

namespace recorder {

// RecorderDir: the directory of the program at exePath, ending with a backslash.
std::string RecorderDirOf(const std::string& exePath);

struct ButtonLefts {
    int quit = 0;
    int stop = 0;
};

// FormResize's placing: the quit button from the panel's width, the stop button from the
// window's outer width.
ButtonLefts PlaceButtons(int panelWidth, int windowWidth, int quitWidth, int stopWidth);

}  // namespace recorder
