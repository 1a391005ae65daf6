#include "RecordingEngine.h"

#include <utility>

#include "ScriptLines.h"
#include "WatchedCodes.h"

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

constexpr int kModifiers[] = {16, 17, 18};

// Milliseconds rounded to the nearest 10.
int RoundedToTen(std::uint32_t ms) {
    return static_cast<int>((ms + 5) / 10 * 10);
}

}  // namespace

RecordingEngine::RecordingEngine(RecorderKeyNames names, DesktopWindows windows,
                                 RecordingOptions options)
    : names_(std::move(names)), windows_(std::move(windows)), options_(options) {}

std::vector<std::string> RecordingEngine::Record(const InputChange& change) {
    return RecordChange(change, false);
}

std::vector<std::string> RecordingEngine::RecordResumed(const InputChange& change) {
    return RecordChange(change, true);
}

std::vector<std::string> RecordingEngine::RecordChange(const InputChange& change, bool resumed) {
    if (change.code == 0 || WatchedCodeOf(change.code) != change.code) return {};
    const auto code = static_cast<std::size_t>(change.code);
    if (down_[code] == change.down) return {};
    down_[code] = change.down;
    if (!change.down) {
        if (!pressWritten_[code]) return {};
        pressWritten_[code] = false;
        std::vector<std::string> lines;
        if (ClassOf(change.code) == KeyClass::Modifier) {
            AddPause(change.timeMs, lines);
            lines.push_back(ChangeLine(change, {}));
        }
        lastRecordedMs_ = change.timeMs;
        return lines;
    }
    const bool isClick = ClassOf(change.code) == KeyClass::MouseButton;
    const TargetWindow target = change.target ? *change.target
                                : isClick     ? windows_.windowAt(change.at)
                                              : windows_.foreground();
    if (target.own && !resumed) return {};
    pressWritten_[code] = true;
    return PressLines(change, target);
}

std::vector<std::string> RecordingEngine::PressLines(const InputChange& change,
                                                     const TargetWindow& target) {
    std::vector<std::string> lines;
    AddPause(change.timeMs, lines);
    const bool isClick = ClassOf(change.code) == KeyClass::MouseButton;
    if (options_.windows && !target.own) AddWindowLines(target, isClick, lines);
    const ScreenPoint origin = options_.windows && originAtWindow_ ? target.topLeft : ScreenPoint{};
    lines.push_back(ChangeLine(change, origin));
    lastRecordedMs_ = change.timeMs;
    return lines;
}

void RecordingEngine::AddPause(std::uint32_t timeMs, std::vector<std::string>& lines) const {
    if (options_.pausesMs <= 0 || !lastRecordedMs_) return;
    const std::uint32_t pause = timeMs - *lastRecordedMs_;  // the clock may wrap
    // A pause that rounds to nothing is no pause.
    if (pause >= static_cast<std::uint32_t>(options_.pausesMs) && RoundedToTen(pause) > 0) {
        lines.push_back(Line(SleepCall(RoundedToTen(pause))));
    }
}

// A window that has no title cannot be waited for: its clicks are written in screen pixels, and
// the keys typed after them go on to the next titled window that takes them.
void RecordingEngine::AddWindowLines(const TargetWindow& target, bool isClick,
                                     std::vector<std::string>& lines) {
    if (target.title.empty()) {
        if (!isClick || !originAtWindow_) return;
        lines.push_back(Line(SetOriginCall({0, 0})));
        originAtWindow_ = false;
        windowTitle_.clear();
        return;
    }
    if (target.title == windowTitle_ && originAtWindow_) return;
    lines.push_back(Line(WaitWindowCall(target.title)));
    lines.push_back(Line(ActivateWindowCall(target.title)));
    lines.push_back(Line(SetOriginToWindowCall()));
    windowTitle_ = target.title;
    originAtWindow_ = true;
}

std::string RecordingEngine::ChangeLine(const InputChange& change, ScreenPoint origin) const {
    const std::string& name = names_.Of(change.code);
    switch (ClassOf(change.code)) {
        case KeyClass::MouseButton:
            return Line(ClickCall({change.at.x - origin.x, change.at.y - origin.y}, name));
        case KeyClass::Modifier:
            return Line(ModifierCall(name, change.down));
        case KeyClass::Key:
            return Line(KeyCall(name));
    }
    return "";
}

std::string RecordingEngine::Line(const std::string& call) const {
    return LineOf(call, options_.notLispMode);
}

RecordingEnd RecordingEngine::Finish(const std::vector<std::string>& lines) {
    std::vector<int> held;
    for (int code : kModifiers) {
        if (pressWritten_[static_cast<std::size_t>(code)]) held.push_back(code);
    }
    RecordingEnd end;
    // The presses at the very end led to nothing: they go, whatever order they came in.
    for (bool dropped = true; dropped && end.dropLast < lines.size();) {
        dropped = false;
        const std::string& last = lines[lines.size() - 1 - end.dropLast];
        for (auto it = held.begin(); it != held.end(); ++it) {
            if (last == Line(ModifierCall(names_.Of(*it), true))) {
                held.erase(it);
                ++end.dropLast;
                dropped = true;
                break;
            }
        }
    }
    for (int code : held) end.append.push_back(Line(ModifierCall(names_.Of(code), false)));
    for (int code : kModifiers) {
        down_[static_cast<std::size_t>(code)] = false;
        pressWritten_[static_cast<std::size_t>(code)] = false;
    }
    // What is done while stopped is no part of the replay: neither its time nor where it went.
    lastRecordedMs_.reset();
    windowTitle_.clear();
    originAtWindow_ = false;
    return end;
}

}  // namespace recorder
