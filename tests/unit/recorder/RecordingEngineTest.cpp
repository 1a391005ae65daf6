// The engine: one line per recorded change in both line forms, the recorder's own windows left
// out, pauses written as sleeps, clicks relative to the window each one lands in, and the end of
// a recording with no modifier held.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Layouts.h"
#include "RecordingEngine.h"

namespace {

using recorder::InputChange;
using recorder::ScreenPoint;
using recorder::TargetWindow;

constexpr int kLeft = 1, kRight = 2, kMiddle = 4, kShift = 16, kCtrl = 17, kAlt = 18;
constexpr int kReturn = 13;

// The desktop a change goes to: the foreground window, and the windows by the x at which they
// are hit (each reaches up to its key, exclusive).
struct FakeWindows {
    TargetWindow foreground;
    std::map<int, TargetWindow> byRightEdge;
    int foregroundReads = 0;

    recorder::DesktopWindows Readers() {
        return {[this](ScreenPoint at) {
                    const auto found = byRightEdge.upper_bound(at.x);
                    return found == byRightEdge.end() ? TargetWindow{} : found->second;
                },
                [this] {
                    ++foregroundReads;
                    return foreground;
                }};
    }
};

// One change, and the lines expected from it (joined by " | ").
struct Step {
    int code;
    bool down;
    std::string lines;
    ScreenPoint at = {};
    std::uint32_t timeMs = 0;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : " | ") + line;
    return text;
}

struct Sequence {
    const char* what;
    std::vector<Step> steps;
    recorder::RecordingOptions options = {};
};

void RunSequence(const Sequence& sequence, FakeWindows& windows,
                 recorder::KeyScan scan = recorder_test::UsScan) {
    recorder::RecordingEngine engine(recorder::BuildRecorderKeyNames(scan), windows.Readers(),
                                     sequence.options);
    for (size_t i = 0; i < sequence.steps.size(); ++i) {
        const Step& step = sequence.steps[i];
        const InputChange change{step.code, step.down, step.timeMs, step.at, {}};
        EXPECT_EQ(step.lines, Joined(engine.Record(change)))
            << sequence.what << ", change " << i + 1;
    }
}

void RunSequences(const std::vector<Sequence>& sequences) {
    for (const Sequence& sequence : sequences) {
        FakeWindows windows;
        RunSequence(sequence, windows);
    }
}

TEST(RecordingEngine, WritesOneLinePerRecordedChange) {
    RunSequences({
        {"a held key gives one line",
         {{'A', true, "(key \"A\")"},
          {'A', true, ""},
          {'A', false, ""},
          {'A', true, "(key \"A\")"}}},
        {"a capital H and Enter",
         {{kShift, true, "(key \"[Shift++]\")"},
          {'H', true, "(key \"H\")"},
          {'H', false, ""},
          {kShift, false, "(key \"[Shift--]\")"},
          {kReturn, true, "(key \"[RET]\")"}}},
        {"Ctrl and Alt press and release",
         {{kCtrl, true, "(key \"[Ctrl++]\")"},
          {kCtrl, false, "(key \"[Ctrl--]\")"},
          {kAlt, true, "(key \"[Alt++]\")"},
          {kAlt, false, "(key \"[Alt--]\")"}}},
        {"two keys down together give both, in the order they came",
         {{'B', true, "(key \"B\")"}, {'A', true, "(key \"A\")"}}},
        {"buttons with their positions; releases write nothing",
         {{kLeft, true, "(click 512 300 \"l\")", {512, 300}},
          {kLeft, false, ""},
          {kRight, true, "(click 0 767 \"r\")", {0, 767}},
          {kRight, false, ""},
          {kMiddle, true, "(click -1024 -5 \"m\")", {-1024, -5}}}},
        {"a release never seen pressed writes nothing", {{kShift, false, ""}, {'A', false, ""}}},
        {"keys without a name, and codes never recorded",
         {{230, true, "(key \"[CODE-230]\")"},
          {5, true, ""},
          {91, true, ""},
          {160, true, ""},
          {240, true, ""},
          {0, true, ""}}},
        {"NotLisp lines have no parentheses",
         {{kLeft, true, "click 10 20 \"l\"", {10, 20}},
          {kShift, true, "key \"[Shift++]\""},
          {kShift, false, "key \"[Shift--]\""},
          {'Q', true, "key \"Q\""}},
         {true, false, 0}},
    });
}

TEST(RecordingEngine, PunctuationKeysFollowTheLayout) {
    FakeWindows windows;
    RunSequence({"US backslash and semicolon",
                 {{0xDC, true, "(key \"\\\\\")"}, {0xBA, true, "(key \"[Semicolon]\")"}}},
                windows);
    RunSequence({"jp106 colon, semicolon and the ro key",
                 {{0xBA, true, "(key \":\")"},
                  {0xBB, true, "(key \"[Semicolon]\")"},
                  {0xE2, true, "(key \"_\")"}}},
                windows, recorder_test::Jp106Scan);
}

TEST(RecordingEngine, LeavesOutTheRecordersOwnWindows) {
    FakeWindows windows;
    windows.byRightEdge = {{100, {false, "Sparlo", {0, 0}}},
                           {200, {true, "Penrik V0.21b", {100, 0}}}};
    windows.foreground = {false, "Sparlo", {0, 0}};
    recorder::RecordingEngine engine(recorder::BuildRecorderKeyNames(recorder_test::UsScan),
                                     windows.Readers(), {});
    const auto record = [&](int code, bool down, ScreenPoint at = {}) {
        return Joined(engine.Record({code, down, 0, at, {}}));
    };
    EXPECT_EQ("(key \"[Shift++]\")", record(kShift, true));
    EXPECT_EQ("", record(kLeft, true, {150, 5})) << "a click on the recorder";
    EXPECT_EQ("", record(kLeft, false, {150, 5}));
    windows.foreground.own = true;
    EXPECT_EQ("", record('X', true)) << "a key typed into the recorder";
    EXPECT_EQ("(key \"[Shift--]\")", record(kShift, false)) << "a recorded press is released";
    EXPECT_EQ("", record(kCtrl, true)) << "a modifier pressed in the recorder";
    windows.foreground.own = false;
    EXPECT_EQ("", record(kCtrl, false)) << "its release elsewhere";
    EXPECT_EQ("(click 50 5 \"l\")", record(kLeft, true, {50, 5}));
    EXPECT_EQ("", record('X', false));
    EXPECT_EQ("(key \"X\")", record('X', true));
    // Found when recording resumes, after the click on the recorder's own button.
    windows.foreground.own = true;
    EXPECT_EQ("(key \"[Alt++]\")", Joined(engine.RecordResumed({kAlt, true, 0, {}, {}})));
}

TEST(RecordingEngine, WritesPausesAsSleeps) {
    const recorder::RecordingOptions pauses{false, false, 500};
    RunSequences({
        {"pauses of at least the setting, rounded to 10 ms, from the last recorded change",
         {{'A', true, "(key \"A\")", {}, 1000},
          {'A', false, "", {}, 1100},
          {'B', true, "(sleep 500) | (key \"B\")", {}, 1600},
          {'B', false, "", {}, 1700},
          {'C', true, "(key \"C\")", {}, 2199},
          {'C', false, "", {}, 2200},
          {kShift, true, "(sleep 1240) | (key \"[Shift++]\")", {}, 3444},
          {kShift, false, "(sleep 560) | (key \"[Shift--]\")", {}, 4005},
          {kLeft, true, "(sleep 1000) | (click 1 2 \"l\")", {1, 2}, 5004}},
         pauses},
        {"the clock wrapping round between two changes",
         {{'A', true, "(key \"A\")", {}, 0xFFFFFF00u},
          {'B', true, "(sleep 1260) | (key \"B\")", {}, 1000}},
         pauses},
        {"a pause that rounds to nothing",
         {{'A', true, "(key \"A\")", {}, 100},
          {'B', true, "(key \"B\")", {}, 104},
          {'C', true, "(sleep 10) | (key \"C\")", {}, 109}},
         {false, false, 1}},
        {"off by default",
         {{'A', true, "(key \"A\")", {}, 0}, {'B', true, "(key \"B\")", {}, 90000}}},
        {"NotLisp sleeps",
         {{'A', true, "key \"A\"", {}, 0}, {'B', true, "sleep 600 | key \"B\"", {}, 600}},
         {true, false, 500}},
    });
}

TEST(RecordingEngine, RecordsClicksRelativeToTheirWindow) {
    const recorder::RecordingOptions byWindow{false, true, 0};
    const std::string waitSparlo =
        "(wait-window \"Dummy\" 10000) | (activate-window \"Dummy\") | "
        "(set-origin (get-window-x-pos) (get-window-y-pos))";
    const std::string waitNotepad =
        "(wait-window \"a \\\"b\\\" c\\\\d\" 10000) | (activate-window \"a \\\"b\\\" c\\\\d\") | "
        "(set-origin (get-window-x-pos) (get-window-y-pos))";
    FakeWindows windows;
    windows.byRightEdge = {{400, {false, "Dummy", {100, 50}}},
                           {600, {false, "", {400, 0}}},
                           {900, {false, "a \"b\" c\\d", {600, 10}}}};
    windows.foreground = {false, "Dummy", {100, 50}};
    RunSequence({"a window's first click waits for it, the next ones do not",
                 {{kLeft, true, waitSparlo + " | (click 20 30 \"l\")", {120, 80}},
                  {kLeft, false, ""},
                  {'A', true, "(key \"A\")"},
                  {kRight, true, "(click 280 0 \"r\")", {380, 50}},
                  {kLeft, true, waitNotepad + " | (click 10 -5 \"l\")", {610, 5}},
                  {kLeft, false, ""},
                  {kLeft, true, "(set-origin 0 0) | (click 450 3 \"l\")", {450, 3}},
                  {kLeft, false, ""},
                  {kLeft, true, "(click 451 3 \"l\")", {451, 3}},
                  {'B', true, waitSparlo + " | (key \"B\")"}},
                 byWindow},
                windows);
    windows.foreground = {false, "", {}};
    RunSequence({"keys into an untitled window go on as today",
                 {{'A', true, "(key \"A\")"}, {kLeft, true, "(click 500 1 \"l\")", {500, 1}}},
                 byWindow},
                windows);
    windows.foreground = {false, "Dummy", {100, 50}};
    RunSequence({"NotLisp window lines",
                 {{kLeft,
                   true,
                   "wait-window \"Dummy\" 10000 | activate-window \"Dummy\" | "
                   "set-origin (get-window-x-pos) (get-window-y-pos) | click 1 2 \"l\"",
                   {101, 52}}},
                 {true, true, 0}},
                windows);
    RunSequence(
        {"off by default: screen pixels", {{kLeft, true, "(click 120 80 \"l\")", {120, 80}}}},
        windows);
}

// The hooks read a press's window as it happens; the desktop read when it is recorded may have
// moved on (another window in front, the recorder under the pointer).
TEST(RecordingEngine, RecordsAPressAgainstTheWindowItWentTo) {
    FakeWindows windows;
    windows.byRightEdge = {{400, {true, "Penrik V0.21b", {0, 0}}}};
    windows.foreground = {false, "Other", {500, 500}};
    recorder::RecordingEngine engine(recorder::BuildRecorderKeyNames(recorder_test::UsScan),
                                     windows.Readers(), {false, true, 0});
    const TargetWindow dummy{false, "Dummy", {100, 50}};
    const auto record = [&](int code, ScreenPoint at, const TargetWindow& target) {
        return Joined(engine.Record({code, true, 0, at, target}));
    };
    EXPECT_EQ(
        "(wait-window \"Dummy\" 10000) | (activate-window \"Dummy\") | "
        "(set-origin (get-window-x-pos) (get-window-y-pos)) | (click 20 30 \"l\")",
        record(kLeft, {120, 80}, dummy));
    EXPECT_EQ("(key \"A\")", record('A', {}, dummy));
    EXPECT_EQ("", record(kRight, {10, 10}, {true, "", {0, 0}})) << "a click on the recorder";
    EXPECT_EQ(0, windows.foregroundReads);
}

TEST(RecordingEngine, ResumesWithNoPauseAndWaitsForItsWindowAgain) {
    FakeWindows windows;
    windows.byRightEdge = {{400, {false, "Dummy", {100, 50}}}};
    recorder::RecordingEngine engine(recorder::BuildRecorderKeyNames(recorder_test::UsScan),
                                     windows.Readers(), {false, true, 100});
    const std::string click =
        "(wait-window \"Dummy\" 10000) | (activate-window \"Dummy\") | "
        "(set-origin (get-window-x-pos) (get-window-y-pos)) | "
        "(click 1 1 \"l\")";
    EXPECT_EQ(click, Joined(engine.Record({1, true, 1000, {101, 51}, {}})));
    engine.Record({1, false, 1010, {101, 51}, {}});
    engine.Finish({});
    EXPECT_EQ(click, Joined(engine.RecordResumed({1, true, 60000, {101, 51}, {}})));
}

TEST(RecordingEngine, ReadsTheWindowsOnlyForPresses) {
    FakeWindows windows;
    recorder::RecordingEngine engine(recorder::BuildRecorderKeyNames(recorder_test::UsScan),
                                     windows.Readers(), {});
    for (bool down : {true, false, true}) engine.Record({'A', down, 0, {}, {}});
    engine.Record({'A', true, 0, {}, {}});  // already down: the key repeating
    EXPECT_EQ(2, windows.foregroundReads);
}

TEST(RecordingEngine, EndsWithNoModifierHeld) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> lines;  // the recording as the memo holds it at the end
        std::size_t dropLast;
        std::string append;
    };
    const std::vector<Case> cases = {
        {"nothing held", {{kShift, true, ""}, {kShift, false, ""}}, {"a"}, 0, ""},
        {"the Alt of a quit by Alt+Q",
         {{kAlt, true, ""}},
         {"(key \"A\")", "(key \"[Alt++]\")"},
         1,
         ""},
        {"Ctrl and Shift pressed last, in either order",
         {{kShift, true, ""}, {kCtrl, true, ""}},
         {"(key \"A\")", "(key \"[Ctrl++]\")", "(key \"[Shift++]\")"},
         2,
         ""},
        {"a held Shift that typed something is released",
         {{kShift, true, ""}, {'A', true, ""}},
         {"(key \"[Shift++]\")", "(key \"A\")"},
         0,
         "(key \"[Shift--]\")"},
        {"both, on a recording edited by hand",
         {{kShift, true, ""}, {kAlt, true, ""}},
         {"(key \"[Shift++]\")", "(key \"typed\")", "(key \"[Alt++]\")"},
         1,
         "(key \"[Shift--]\")"},
        {"an empty recording", {{kCtrl, true, ""}}, {}, 0, "(key \"[Ctrl--]\")"},
    };
    for (const Case& c : cases) {
        FakeWindows windows;
        recorder::RecordingEngine engine(recorder::BuildRecorderKeyNames(recorder_test::UsScan),
                                         windows.Readers(), {});
        for (const Step& step : c.steps) engine.Record({step.code, step.down, 0, {}, {}});
        const recorder::RecordingEnd end = engine.Finish(c.lines);
        EXPECT_EQ(c.dropLast, end.dropLast) << c.what;
        EXPECT_EQ(c.append, Joined(end.append)) << c.what;
        // Let go of, the modifiers are pressed again when recording resumes with them down.
        EXPECT_TRUE(engine.Finish({}).append.empty()) << c.what;
        EXPECT_EQ("(key \"[Shift++]\")", Joined(engine.RecordResumed({kShift, true, 0, {}, {}})))
            << c.what;
    }
}

}  // namespace
