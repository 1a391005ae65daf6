// The poll: one line per observed change, the highest code of a poll winning, in both line forms.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Layouts.h"
#include "RecordingEngine.h"

namespace {

using recorder::ScreenPoint;

// One poll: the codes down at that moment, the pointer, and the line expected from it.
struct Step {
    std::set<int> down;
    std::string line;
    ScreenPoint pointer = {};
};

struct Sequence {
    const char* what;
    std::vector<Step> steps;
    bool notLisp = false;
};

class FakeDesktop {
  public:
    recorder::DesktopReaders Readers() {
        return {[this](int code) { return step_->down.count(code) != 0; },
                [this] {
                    ++pointerReads;
                    return step_->pointer;
                }};
    }
    void Enter(const Step& step) { step_ = &step; }
    int pointerReads = 0;

  private:
    const Step* step_ = nullptr;
};

void RunSequence(const Sequence& sequence, recorder::KeyScan scan) {
    FakeDesktop desktop;
    recorder::RecordingEngine engine(recorder::BuildRecorderKeyNames(scan), desktop.Readers(),
                                     sequence.notLisp);
    for (size_t i = 0; i < sequence.steps.size(); ++i) {
        desktop.Enter(sequence.steps[i]);
        EXPECT_EQ(sequence.steps[i].line, engine.Poll()) << sequence.what << ", poll " << i + 1;
    }
}

constexpr int kLeft = 1, kRight = 2, kMiddle = 4, kShift = 16, kCtrl = 17, kAlt = 18;
constexpr int kReturn = 13;

const std::vector<Sequence> kSequences = {
    {"a held key gives one line",
     {{{'A'}, "(key \"A\")"}, {{'A'}, ""}, {{'A'}, ""}, {{}, ""}, {{'A'}, "(key \"A\")"}}},
    {"A and B in one poll give only B", {{{'A', 'B'}, "(key \"B\")"}, {{}, ""}}},
    {"a capital H and Enter",
     {{{kShift}, "(key \"[Shift++]\")"},
      {{kShift, 'H'}, "(key \"H\")"},
      {{kShift}, ""},
      {{}, "(key \"[Shift--]\")"},
      {{kReturn}, "(key \"[RET]\")"},
      {{}, ""}}},
    {"Ctrl and Alt press and release",
     {{{kCtrl}, "(key \"[Ctrl++]\")"},
      {{}, "(key \"[Ctrl--]\")"},
      {{kAlt}, "(key \"[Alt++]\")"},
      {{}, "(key \"[Alt--]\")"}}},
    {"a modifier pressed with a key is absorbed, its release is written",
     {{{kShift, 'A'}, "(key \"A\")"}, {{}, "(key \"[Shift--]\")"}}},
    {"a release never hides a press of a lower code",
     {{{'A'}, "(key \"A\")"}, {{kReturn}, "(key \"[RET]\")"}}},
    {"buttons with their positions; releases write nothing",
     {{{kLeft}, "(click 512 300 \"l\")", {512, 300}},
      {{}, ""},
      {{kRight}, "(click 0 767 \"r\")", {0, 767}},
      {{}, ""},
      {{kMiddle}, "(click -1024 -5 \"m\")", {-1024, -5}},
      {{}, ""}}},
    {"a key beats a button in the same poll", {{{kLeft, 'Z'}, "(key \"Z\")", {1, 2}}}},
    {"keys without a name and codes never polled",
     {{{230}, "(key \"[CODE-230]\")"}, {{5, 91, 240}, ""}, {{}, ""}}},
    {"NotLisp lines have no parentheses",
     {{{kLeft}, "click 10 20 \"l\"", {10, 20}},
      {{}, ""},
      {{kShift}, "key \"[Shift++]\""},
      {{}, "key \"[Shift--]\""},
      {{'Q'}, "key \"Q\""}},
     true},
};

TEST(RecordingEngine, WritesOneLinePerObservedChange) {
    for (const Sequence& sequence : kSequences) RunSequence(sequence, recorder_test::UsScan);
}

TEST(RecordingEngine, PunctuationKeysFollowTheLayout) {
    const std::vector<Sequence> us = {
        {"US backslash and semicolon",
         {{{0xDC}, "(key \"\\\\\")"}, {{}, ""}, {{0xBA}, "(key \"[Semicolon]\")"}, {{}, ""}}},
    };
    const std::vector<Sequence> jp106 = {
        {"jp106 colon, semicolon and the ro key",
         {{{0xBA}, "(key \":\")"},
          {{}, ""},
          {{0xBB}, "(key \"[Semicolon]\")"},
          {{}, ""},
          {{0xE2}, "(key \"_\")"}}},
    };
    for (const Sequence& sequence : us) RunSequence(sequence, recorder_test::UsScan);
    for (const Sequence& sequence : jp106) RunSequence(sequence, recorder_test::Jp106Scan);
}

TEST(RecordingEngine, ReadsThePointerOnlyForAButtonPress) {
    FakeDesktop desktop;
    recorder::RecordingEngine engine(recorder::BuildRecorderKeyNames(recorder_test::UsScan),
                                     desktop.Readers(), false);
    const std::vector<Step> steps = {{{'A'}, ""}, {{}, ""}, {{kLeft}, ""}, {{}, ""}};
    for (const Step& step : steps) {
        desktop.Enter(step);
        engine.Poll();
    }
    EXPECT_EQ(1, desktop.pointerReads);
}

}  // namespace
