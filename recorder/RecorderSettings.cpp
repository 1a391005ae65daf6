#include "RecorderSettings.h"

#include <algorithm>
#include <string>

namespace recorder {
namespace {

const std::string kSection = "Options";
constexpr int kDefaultEdge = 10;

// The window's top (or left) from a stored value: negative values count from the far edge.
int PlacedEdge(int stored, int size, int screenSize) {
    return stored < 0 ? screenSize + stored - size : stored;
}

// The value to store for a window edge, keeping the choice of the edge it counts from.
int StoredEdge(int storedBefore, int edge, int size, int screenSize) {
    return storedBefore < 0 ? edge + size - screenSize : edge;
}

}  // namespace

RecorderSettings ReadRecorderSettings(const ini::IniFile& settings, ScreenSize screen) {
    RecorderSettings result;
    WindowBounds& window = result.window;
    window.width = settings.ReadInteger(kSection, "width", 125);
    window.height = settings.ReadInteger(kSection, "height", 200);
    window.top = PlacedEdge(settings.ReadInteger(kSection, "top", kDefaultEdge), window.height,
                            screen.height);
    window.left = PlacedEdge(settings.ReadInteger(kSection, "left", kDefaultEdge), window.width,
                             screen.width);
    // An interval below 1 ms would leave the timer stopped and record nothing.
    result.intervalMs = std::max(1, settings.ReadInteger(kSection, "Interval", 10));
    return result;
}

void WriteRecorderGeometry(ini::IniFile& settings, const WindowBounds& window, ScreenSize screen) {
    const int top = StoredEdge(settings.ReadInteger(kSection, "top", kDefaultEdge), window.top,
                               window.height, screen.height);
    const int left = StoredEdge(settings.ReadInteger(kSection, "left", kDefaultEdge), window.left,
                                window.width, screen.width);
    settings.WriteString(kSection, "top", std::to_string(top));
    settings.WriteString(kSection, "left", std::to_string(left));
    settings.WriteString(kSection, "height", std::to_string(window.height));
    settings.WriteString(kSection, "width", std::to_string(window.width));
}

bool ReadNotLispMode(const ini::IniFile& playerSettings) {
    return playerSettings.ReadInteger("Option", "notlisp", 0) == 1;
}

RecordingOptions ReadRecordingOptions(const ini::IniFile& settings,
                                      const ini::IniFile& playerSettings) {
    RecordingOptions options;
    options.notLispMode = ReadNotLispMode(playerSettings);
    options.windows = settings.ReadInteger(kSection, "Windows", 0) == 1;
    options.pausesMs = std::max(0, settings.ReadInteger(kSection, "Pauses", 0));
    return options;
}

}  // namespace recorder
