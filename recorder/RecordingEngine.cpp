#include "RecordingEngine.h"

#include <utility>

#include "ScannedKeyCodes.h"

namespace recorder {
namespace {

enum class KeyClass { MouseButton, Modifier, Key };

KeyClass ClassOf(int code) {
    switch (code) {
        case 1:
        case 2:
        case 4:
            return KeyClass::MouseButton;
        case 16:
        case 17:
        case 18:
            return KeyClass::Modifier;
        default:
            return KeyClass::Key;
    }
}

}  // namespace

RecordingEngine::RecordingEngine(RecorderKeyNames names, DesktopReaders desktop, bool notLispMode)
    : names_(std::move(names)), desktop_(std::move(desktop)), notLispMode_(notLispMode) {}

std::string RecordingEngine::Poll() {
    std::string line;
    for (int code : automation::ScannedKeyCodes()) {
        const bool down = desktop_.isKeyDown(code);
        bool& previous = KeyPrevDown_[static_cast<std::size_t>(code)];
        if (down == previous) continue;
        previous = down;
        std::string changed = LineFor(code, down);
        if (!changed.empty()) line = std::move(changed);
    }
    if (line.empty() || notLispMode_) return line;
    return "(" + line + ")";
}

// The line of one change; empty for the releases that write nothing.
std::string RecordingEngine::LineFor(int code, bool down) {
    const std::string& name = names_.Of(code);
    switch (ClassOf(code)) {
        case KeyClass::MouseButton: {
            if (!down) return "";
            const ScreenPoint at = desktop_.pointerPosition();
            return "click " + std::to_string(at.x) + " " + std::to_string(at.y) + " " + name;
        }
        case KeyClass::Modifier:
            return "key " + name + (down ? "++]\"" : "--]\"");
        case KeyClass::Key:
            return down ? "key \"" + name + "\"" : "";
    }
    return "";
}

}  // namespace recorder
