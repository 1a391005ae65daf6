// get-title, activate-window, set-position and minimize.
#include "AutomationFixture.h"
#include "TitleList.h"

namespace automation_test {
namespace {

const std::string kNoWindow = "プレーヤーのメインウィンドウがないため使えません";

struct TitleCase {
    std::vector<std::string> titles;  // listed windows, first in front
    std::string script;
    std::string printed;
};

class GetTitleTest : public AutomationFixture, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(GetTitleTest, ReadsTheTitle) {
    std::vector<host::WindowDecl> windows;
    for (const std::string& title : GetParam().titles) windows.push_back({title, {}});
    Start({}, windows);
    EXPECT_EQ(GetParam().printed, Run(GetParam().script)) << GetParam().script;
}

const std::vector<std::string> kThree = {"Memo", "Tolvex V0.88", "表示"};

INSTANTIATE_TEST_SUITE_P(
    Titles, GetTitleTest,
    ::testing::Values(
        TitleCase{kThree, "(get-title)", "\"Memo\" "},
        TitleCase{kThree, "(get-title nil)", "\"Memo\" "}, TitleCase{{}, "(get-title)", "nil "},
        TitleCase{{""}, "(get-title)", "nil "}, TitleCase{kThree, "(get-title 1)", "\"Memo\" "},
        TitleCase{kThree, "(get-title 3)", "\"表示\" "},
        TitleCase{kThree, "(setq n 2)\n(get-title n)", "\"Tolvex V0.88\" "},
        TitleCase{kThree, "(get-title 4)", "\"\" "}, TitleCase{{}, "(get-title 1)", "\"\" "},
        TitleCase{kThree, "(get-title 0)", "nil "}, TitleCase{kThree, "(get-title -3)", "nil "},
        // an untitled first window is not counted; untitled windows later on are
        TitleCase{{"", "B", "C"}, "(get-title 1)", "\"B\" "},
        TitleCase{{"A", "", "C"}, "(get-title 2)", "\"\" "},
        TitleCase{{"A", "", "C"}, "(get-title 3)", "\"C\" "},
        // a first title that merely starts with "*" counts like any other
        TitleCase{{"*無題 - メモ帳", "B"}, "(get-title 1)", "\"*無題 - メモ帳\" "},
        // a title holding "***" splits into two entries
        TitleCase{{"a***b", "C"}, "(get-title 2)", "\"b\" "},
        TitleCase{{"a***b", "C"}, "(get-title 3)", "\"C\" "}));

TEST_F(AutomationFixture, TheTitleListEndsEachTitleAndGetTitleChecksItsNumber) {
    Start({}, {{"A", {}}, {"B", {}}});
    EXPECT_EQ("A***B***", automation::CollectWindowTitles(*desktop));
    EXPECT_EQ("line  1：( get-title ) 引数の属性が不正です：\"1\" ", ErrorOf("(get-title \"1\")"));
}

TEST_F(AutomationFixture, ListedTitlesAreCutAt254Bytes) {
    const std::string longTitle(300, 'x');
    Start({}, {{longTitle, {}}});
    EXPECT_EQ("\"" + std::string(254, 'x') + "\" ", Run("(get-title 1)"));
    EXPECT_EQ("\"" + std::string(255, 'x') + "\" ", Run("(get-title)"));
}

// The click's messages are read before the target comes forward: read later, the click's
// activation of the player's window would take the foreground back.
TEST_F(AutomationFixture, ActivateWindowClicksThePlayerWindowThenBringsTheTargetForward) {
    Start({}, {{"A", {}}, {"B", {}}});
    window.top = 100;
    window.left = 200;
    EXPECT_EQ("t ", Run("(activate-window \"B\")"));
    EXPECT_EQ("move 205 105|mouse left down|mouse left up|move 0 0", Joined(Trace()));
    EXPECT_EQ((std::vector<std::string>{"stay on top", "normal z-order", "read messages"}),
              window.log);
    EXPECT_EQ("\"B\" ", Run("(get-title)"));
}

TEST_F(AutomationFixture, ActivateWindowWithoutAMatchTouchesNothing) {
    Start({}, {{"A", {}}});
    EXPECT_EQ("nil ", Run("(activate-window \"a\")"));
    EXPECT_EQ("nil ", Run("(activate-window \"A \")"));
    EXPECT_EQ("", Joined(Trace()));
    EXPECT_TRUE(window.log.empty());
    EXPECT_EQ("line  1：( activate-window ) 引数の数が不正です：nil ",
              ErrorOf("(activate-window)"));
    EXPECT_EQ("line  1：( activate-window ) 引数の属性が不正です：1 ",
              ErrorOf("(activate-window 1)"));
}

TEST_F(AutomationFixture, ActivateWindowWithoutAMainWindowSkipsTheClick) {
    Start({}, {{"A", {}}, {"B", {}}});
    window.exists = false;
    EXPECT_EQ("t ", Run("(activate-window \"B\")"));
    EXPECT_EQ("", Joined(Trace()));
    EXPECT_EQ("\"B\" ", Run("(get-title)"));
}

struct PositionCase {
    std::string script;
    std::vector<std::string> log;
    std::string error;  // "" when the call succeeds
};

class SetPositionTest : public AutomationFixture,
                        public ::testing::WithParamInterface<PositionCase> {};

TEST_P(SetPositionTest, MovesThePlayerWindow) {
    window.top = -5;
    window.left = 7;
    EXPECT_EQ(GetParam().error, ErrorOf(GetParam().script)) << GetParam().script;
    EXPECT_EQ(GetParam().log, window.log) << GetParam().script;
}

INSTANTIATE_TEST_SUITE_P(
    Positions, SetPositionTest,
    ::testing::Values(
        PositionCase{"(set-position (100 300))", {"top 100", "left 300"}, ""},
        PositionCase{"(set-position (-1 -2) ignored)", {"top -1", "left -2"}, ""},
        // the pointer stands at (0, 0): the corner goes 5 pixels left of and above it
        PositionCase{"(set-position)", {"top -5", "left -5"}, ""},
        PositionCase{"(set-position nil)", {"top -5", "left -5"}, ""},
        PositionCase{"(click 12 0)\n(set-position)", {}, ""},
        PositionCase{
            "(set-position 100 300)", {}, "line  1：( set-position ) 引数の数が不正です：100 "},
        PositionCase{"(set-position (1 2 3))",
                     {},
                     "line  1：( set-position ) 引数の数が不正です：(1 2 3 )   "},
        PositionCase{
            "(setq p 1)\n(set-position p)", {}, "line  2：( set-position ) 引数の数が不正です：p "},
        PositionCase{
            "(set-position (1 x))", {}, "line  1：( set-position ) 引数の属性が不正です：x "}));

TEST_F(AutomationFixture, MinimizeMinimisesWithoutAnArgumentAndRestoresWithAny) {
    Run("(minimize)");
    Run("(minimize nil)");
    Run("(minimize (undefined-function))");
    EXPECT_EQ((std::vector<std::string>{"minimize", "restore", "restore"}), window.log);
}

TEST_F(AutomationFixture, WithoutAMainWindowSetPositionAndMinimizeFailNamingThemselves) {
    window.exists = false;
    EXPECT_EQ("line  1：( set-position ) " + kNoWindow, ErrorOf("(set-position (1 2))"));
    EXPECT_EQ("line  1：( set-position ) " + kNoWindow, ErrorOf("(set-position)"));
    EXPECT_EQ("line  1：( minimize ) " + kNoWindow, ErrorOf("(minimize)"));
    EXPECT_TRUE(window.log.empty());
}

}  // namespace
}  // namespace automation_test
