#include "ConsoleGeometry.h"

#include "IniFile.h"

namespace player {

ConsoleBounds ConsoleBoundsFrom(const session::Settings& settings) {
    ConsoleBounds bounds;
    bounds.left = settings.lispLeft;
    bounds.top = settings.lispTop;
    if (settings.lispWidth > 0) bounds.width = settings.lispWidth;
    if (settings.lispHeight > 0) bounds.height = settings.lispHeight;
    return bounds;
}

bool WriteConsoleBounds(const std::string& settingsPath, const ConsoleBounds& bounds) {
    const std::pair<const char*, int> keys[] = {{"left", bounds.left},
                                                {"top", bounds.top},
                                                {"width", bounds.width},
                                                {"height", bounds.height}};
    bool written = true;
    for (const auto& [key, value] : keys) {
        written = ini::WriteString(settingsPath, "Lisp", key, std::to_string(value)) && written;
    }
    return written;
}

}  // namespace player
