#include "RecorderLayout.h"

#include "JString.h"
#include "PathParts.h"

namespace recorder {

std::string RecorderDirOf(const std::string& exePath) {
    std::string dir = DirectoryPart(exePath);
    if (jstr::JRightStr(dir, 1) != "\\") dir += '\\';
    return dir;
}

ButtonLefts PlaceButtons(int panelWidth, int windowWidth, int quitWidth, int stopWidth) {
    ButtonLefts lefts;
    lefts.quit = (panelWidth - quitWidth - stopWidth) / 3;
    lefts.stop = (windowWidth - quitWidth - stopWidth) / 3 + lefts.quit + quitWidth;
    return lefts;
}

}  // namespace recorder
