// The recorder's settings file Penrik.INI (window geometry and polling interval) and the one
// option it reads from the player's Tolvex.INI.
#pragma once

#include "IniFile.h"
#include "OwnWindowClick.h"
#include "RecordingEngine.h"

namespace recorder {

constexpr char kSettingsFileName[] = "Penrik.INI";
constexpr char kPlayerSettingsFileName[] = "Tolvex.INI";

struct ScreenSize {
    int width = 0;
    int height = 0;
};

struct RecorderSettings {
    WindowBounds window;
    int intervalMs = 10;
};

// A negative top or left counts from the bottom or right edge of the screen, to the window's
// bottom or right edge.
RecorderSettings ReadRecorderSettings(const ini::IniFile& settings, ScreenSize screen);
// Writes the window's geometry back, keeping an edge-anchored top or left anchored.
void WriteRecorderGeometry(ini::IniFile& settings, const WindowBounds& window, ScreenSize screen);

// NotLispMode: the player's "notlisp" option is 1.
bool ReadNotLispMode(const ini::IniFile& playerSettings);
// The line form from the player's settings, the window and pause options from the recorder's.
RecordingOptions ReadRecordingOptions(const ini::IniFile& settings,
                                      const ini::IniFile& playerSettings);

}  // namespace recorder
