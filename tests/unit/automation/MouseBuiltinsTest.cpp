// click, set-origin and the position read-outs.
#include "AutomationFixture.h"

namespace automation_test {
namespace {

struct ClickCase {
    std::string script;
    std::string trace;
};

class ClickTest : public AutomationFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, MovesThePointerAndClicks) {
    EXPECT_EQ("t ", Run(GetParam().script));
    EXPECT_EQ(GetParam().trace, Joined(Trace())) << GetParam().script;
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ClickTest,
    ::testing::Values(
        ClickCase{"(click 10 20)", "move 10 20"},
        ClickCase{"(click 1 2 \"l\")", "move 1 2|mouse left down|mouse left up"},
        ClickCase{"(click 1 2 \"R\")", "move 1 2|mouse right down|mouse right up"},
        ClickCase{"(click 1 2 \"m\")", "move 1 2|mouse middle down|mouse middle up"},
        ClickCase{"(click 1 2 \"x\")", "move 1 2"}, ClickCase{"(click 1 2 \"LL\")", "move 1 2"},
        ClickCase{"(click 1 2 5)", "move 1 2"}, ClickCase{"(click 1 2 nil)", "move 1 2"},
        // negative coordinates count from the right and bottom edges of the 1024 x 768 screen
        ClickCase{"(click -1 -1)", "move 1023 767"}, ClickCase{"(click 0 -768)", "move 0 0"},
        // the origin is added after the edge adjustment
        ClickCase{"(set-origin 100 0)\n(click -10 5)", "move 1114 5"},
        ClickCase{"(set-origin 10 20)\n(click 0 0 \"l\")",
                  "move 10 20|mouse left down|mouse left up"},
        ClickCase{"(set-origin -1 -1)\n(click -1 -1)", "move 1022 766"},
        // arguments are evaluated
        ClickCase{"(setq b \"r\")\n(setq x 3)\n(click x x b)",
                  "move 3 3|mouse right down|mouse right up"}));

TEST_F(AutomationFixture, ClickArgumentErrorsComeBeforeThePointerOrTheBlockIsTouched) {
    player.BlockInputCount = 5;
    EXPECT_EQ("line  1：( click ) 引数の数が不正です：(1 ) ", ErrorOf("(click 1)"));
    EXPECT_EQ("line  1：( click ) 引数の数が不正です：(1 2 \"l\" 4 )    ",
              ErrorOf("(click 1 2 \"l\" 4)"));
    EXPECT_EQ("line  1：( click ) 引数の属性が不正です：\"a\" ", ErrorOf("(click \"a\" 2)"));
    EXPECT_EQ("line  1：( click ) 引数の属性が不正です：nil ", ErrorOf("(click 1 nil)"));
    EXPECT_EQ("", Joined(Trace()));
    EXPECT_TRUE(window.log.empty());
}

TEST_F(AutomationFixture, ClickLiftsTheBlockAndPausesAfterwards) {
    player.BlockInputCount = 5;
    player.AutoSleepMs = 25;
    Run("(click 3 4 \"l\")");
    EXPECT_EQ("block off|move 3 4|mouse left down|mouse left up|block on|sleep 25",
              Joined(Trace()));
}

TEST_F(AutomationFixture, OriginMovesClicksButNotTheReadOuts) {
    Run("(set-origin 10 20)");
    EXPECT_EQ(10, player.OriginX);
    EXPECT_EQ(20, player.OriginY);
    EXPECT_EQ("t ", Run("(set-origin 10 20)\n(click 0 0)"));
    EXPECT_EQ("10 ", Run("(set-origin 10 20)\n(click 0 0)\n(get-mouse-x-pos)"));
    EXPECT_EQ("20 ", Run("(set-origin 10 20)\n(click 0 0)\n(get-mouse-y-pos)"));
    EXPECT_EQ("line  1：( set-origin ) 引数の数が不正です：(1 ) ", ErrorOf("(set-origin 1)"));
    EXPECT_EQ("line  1：( set-origin ) 引数の属性が不正です：\"1\" ",
              ErrorOf("(set-origin \"1\" 2)"));
}

TEST_F(AutomationFixture, CaretAndWindowPositionsComeFromTheForegroundWindow) {
    EXPECT_EQ("nil ", Run("(get-window-x-pos)"));
    EXPECT_EQ("nil ", Run("(get-window-y-pos)"));
    EXPECT_EQ("0 ", Run("(get-caret-x-pos)"));
    Start({}, {{"Editor", {100, 50, 400, 250}}, {"Other", {0, 0, 10, 10}}});
    EXPECT_EQ("100 ", Run("(get-window-x-pos)"));
    EXPECT_EQ("50 ", Run("(get-window-y-pos 1 2 3)"));
    // the dry run's caret stands at the foreground window's corner
    EXPECT_EQ("100 ", Run("(get-caret-x-pos)"));
    EXPECT_EQ("50 ", Run("(get-caret-y-pos)"));
}

}  // namespace
}  // namespace automation_test
