// The recording engine: turns each change of a key or mouse button into the player script lines
// that replay it, leaving out what goes to the recorder's own windows.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "InputChange.h"
#include "RecorderKeyNames.h"

namespace recorder {

struct RecordingOptions {
    bool notLispMode = false;  // lines without their enclosing parentheses
    bool windows = false;      // clicks relative to their window, each window waited for
    int pausesMs = 0;          // a pause this long or longer is written as a sleep; 0: never
};

struct DesktopWindows {
    std::function<TargetWindow(ScreenPoint at)> windowAt;  // the one under a screen point
    std::function<TargetWindow()> foreground;              // the one that takes the keys
};

// What ends a recording without a modifier held: the lines to drop from its end (the presses
// of modifiers still down that nothing followed), then the release lines to add.
struct RecordingEnd {
    std::size_t dropLast = 0;
    std::vector<std::string> append;
};

class RecordingEngine {
  public:
    RecordingEngine(RecorderKeyNames names, DesktopWindows windows, RecordingOptions options);

    // The lines that record change, in order; none for a change that writes nothing (a key's
    // release, a press that is already down, an input to the recorder's own windows).
    std::vector<std::string> Record(const InputChange& change);
    // The same for a change found when recording resumes: recorded wherever it went.
    std::vector<std::string> RecordResumed(const InputChange& change);

    // The down state of every code as the changes so far leave it.
    const KeyStates& Down() const { return down_; }

    // Ends the recording held in lines (which may have been edited by hand); the modifiers it
    // lets go of count as up, so that a resumed recording presses them again, and a resumed
    // recording starts with no pause and waits for its first window again.
    RecordingEnd Finish(const std::vector<std::string>& lines);

  private:
    std::vector<std::string> RecordChange(const InputChange& change, bool resumed);
    std::vector<std::string> PressLines(const InputChange& change, const TargetWindow& target);
    void AddPause(std::uint32_t timeMs, std::vector<std::string>& lines) const;
    void AddWindowLines(const TargetWindow& target, bool isClick, std::vector<std::string>& lines);
    std::string ChangeLine(const InputChange& change, ScreenPoint origin) const;
    std::string Line(const std::string& call) const;

    RecorderKeyNames names_;
    DesktopWindows windows_;
    RecordingOptions options_;
    KeyStates down_{};
    KeyStates pressWritten_{};  // the code's last press was recorded
    std::optional<std::uint32_t> lastRecordedMs_;
    // The window the recorded clicks and keys go to: its title, and whether the origin is at its
    // corner (an untitled window's clicks are written in screen pixels, the origin at 0 0).
    std::string windowTitle_;
    bool originAtWindow_ = false;
};

}  // namespace recorder
