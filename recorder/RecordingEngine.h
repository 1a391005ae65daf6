// The recording engine: each poll compares the state of every watched key and mouse button with
// the previous poll's and writes at most one line of player script for what changed.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "RecorderKeyNames.h"

namespace recorder {

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// What a poll reads of the desktop: the down state of a virtual key or mouse button (the most
// significant bit of GetAsyncKeyState) and the pointer position in screen pixels.
struct DesktopReaders {
    std::function<bool(int code)> isKeyDown;
    std::function<ScreenPoint()> pointerPosition;
};

class RecordingEngine {
  public:
    // notLispMode writes the lines without their enclosing parentheses.
    RecordingEngine(RecorderKeyNames names, DesktopReaders desktop, bool notLispMode);

    // Reads every watched code once; the line to record, or the empty text when no change is
    // written. Of several changes in one poll only the one with the highest code is written.
    std::string Poll();

  private:
    std::string LineFor(int code, bool down);

    RecorderKeyNames names_;
    DesktopReaders desktop_;
    bool notLispMode_;
    // The down state of each code at the previous poll; never reset, so that a change made
    // while recording was stopped shows at the first poll after it resumes.
    std::array<bool, RecorderKeyNames::kLastCode + 1> KeyPrevDown_{};
};

}  // namespace recorder
