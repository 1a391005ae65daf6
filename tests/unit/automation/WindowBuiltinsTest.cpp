// get-title, activate-window, wait-window, set-position and minimize.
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
    EXPECT_EQ((std::vector<std::string>{"stay on top", "normal z-order", "read messages",
                                        "read messages"}),
              window.log);
    EXPECT_EQ("\"B\" ", Run("(get-title)"));
}

// A desktop whose window "B" is minimised at first, comes forward only after some refusals and
// answers messages only from some try on.
class StubbornDesktop : public host::DryRunHost {
  public:
    StubbornDesktop(host::Trace trace, int refusals, int deafTries)
        : DryRunHost(std::move(trace), {}, {{"A", {}}, {"B", {}}}),
          refusals_(refusals),
          deafTries_(deafTries) {}
    void RestoreIfMinimized(host::WindowId window) override {
        if (window == 2) minimized = false;
    }
    bool SetForeground(host::WindowId window) override {
        ++tries;
        if (minimized || tries <= refusals_) return false;
        return DryRunHost::SetForeground(window);
    }
    bool TakesInput(host::WindowId window, int timeoutMs) override {
        return tries > deafTries_ && DryRunHost::TakesInput(window, timeoutMs);
    }
    bool minimized = true;
    int tries = 0;

  private:
    int refusals_;
    int deafTries_;
};

struct ActivationCase {
    int refusals;   // tries the foreground is refused
    int deafTries;  // tries the target does not answer
    std::string printed;
    std::string trace;
    int tries;
};

class ActivationTest : public AutomationFixture,
                       public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(ActivationTest, RestoresAndTriesUntilTheWindowIsInFrontAndAnswers) {
    auto owned =
        std::make_unique<StubbornDesktop>(NewTrace(), GetParam().refusals, GetParam().deafTries);
    StubbornDesktop& stubborn = *owned;
    Install(std::move(owned));
    window.exists = false;
    EXPECT_EQ(GetParam().printed, Run("(activate-window \"B\")"));
    EXPECT_EQ(GetParam().trace, Joined(Trace()));
    EXPECT_EQ(GetParam().tries, stubborn.tries);
    EXPECT_FALSE(stubborn.minimized);
}

INSTANTIATE_TEST_SUITE_P(
    Tries, ActivationTest,
    ::testing::Values(ActivationCase{0, 0, "t ", "", 1},
                      ActivationCase{2, 0, "t ", "sleep 100|sleep 100", 3},
                      // in front, but its thread does not answer yet
                      ActivationCase{0, 1, "t ", "sleep 100", 2},
                      // five tries, then nil
                      ActivationCase{5, 0, "nil ", "sleep 100|sleep 100|sleep 100|sleep 100", 5},
                      ActivationCase{0, 9, "nil ", "sleep 100|sleep 100|sleep 100|sleep 100", 5}));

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

struct WaitWindowCase {
    std::string script;
    std::string printed;
    std::string trace;
    std::uint32_t endsAt;  // the dry-run clock after the call
};

class WaitWindowTest : public AutomationFixture,
                       public ::testing::WithParamInterface<WaitWindowCase> {};

// The dry run's desktop does not change while a script waits: a declared window is there at once.
TEST_P(WaitWindowTest, FindsADeclaredWindowOrRunsTheClockOut) {
    Start({}, {{"A", {}}, {"Dummy", {}}});
    EXPECT_EQ(GetParam().printed, Run(GetParam().script)) << GetParam().script;
    EXPECT_EQ(GetParam().trace, Joined(Trace())) << GetParam().script;
    EXPECT_EQ(GetParam().endsAt, desktop->Milliseconds()) << GetParam().script;
}

INSTANTIATE_TEST_SUITE_P(
    Waits, WaitWindowTest,
    ::testing::Values(
        WaitWindowCase{"(wait-window \"Dummy\")", "t ", "wait-window Dummy 10000 -> found", 0},
        WaitWindowCase{"(wait-window \"A\" 0)", "t ", "wait-window A 0 -> found", 0},
        WaitWindowCase{"(wait-window \"Gone\")", "nil ", "wait-window Gone 10000 -> timeout",
                       10000},
        WaitWindowCase{"(setq ms 2500)\n(wait-window (concat \"Gon\" \"e\") ms)", "nil ",
                       "wait-window Gone 2500 -> timeout", 2500},
        // the title must match exactly, as for activate-window
        WaitWindowCase{"(wait-window \"dummy\" 100)", "nil ", "wait-window dummy 100 -> timeout",
                       100},
        WaitWindowCase{"(wait-window \"Dumm\" 100)", "nil ", "wait-window Dumm 100 -> timeout",
                       100},
        // a negative time looks once
        WaitWindowCase{"(wait-window \"Gone\" -5)", "nil ", "wait-window Gone 0 -> timeout", 0}));

TEST_F(AutomationFixture, WaitWindowChecksItsArgumentsBeforeWaiting) {
    const std::vector<ErrorCase> cases = {
        {"(wait-window)", "line  1：( wait-window ) 引数の数が不正です：nil "},
        {"(wait-window 1)", "line  1：( wait-window ) 引数の属性が不正です：1 "},
        {"(wait-window \"A\" \"10\")", "line  1：( wait-window ) 引数の属性が不正です：\"10\" "},
        {"(wait-window \"A\" 1 2)", "line  1：( wait-window ) 引数の数が不正です：(\"A\" 1 2 )   "},
    };
    for (const ErrorCase& c : cases) EXPECT_EQ(c.report, ErrorOf(c.script)) << c.script;
    EXPECT_EQ("", Joined(Trace()));
}

// A desktop whose window "Late" appears at a given time and whose person may hold the break key;
// the wait is the real one, looking every 50 ms.
class ChangingDesktop : public host::DryRunHost {
  public:
    ChangingDesktop(host::Trace trace, std::vector<std::string> replies, std::int64_t appearsAt,
                    std::int64_t breakFrom)
        : DryRunHost(std::move(trace), std::move(replies), {}),
          appearsAt_(appearsAt),
          breakFrom_(breakFrom) {
        SetKeysMayBeDown(true);
    }
    host::WindowId FindWindowByTitle(const std::string& title) override {
        ++looks;
        return title == "Late" && appearsAt_ >= 0 && Milliseconds() >= appearsAt_ ? 1 : 0;
    }
    bool WaitForWindow(const std::string& title, int timeoutMs,
                       const std::function<void()>& betweenLooks) override {
        return Host::WaitForWindow(title, timeoutMs, betweenLooks);
    }
    bool IsKeyDown(int vk) override {
        return vk == 27 && breakFrom_ >= 0 && Milliseconds() >= breakFrom_ && !answered_;
    }
    host::BoxAnswer ShowMessageBox(const host::MessageBoxRequest& request) override {
        answered_ = true;  // the person lets go of the key to answer
        return DryRunHost::ShowMessageBox(request);
    }
    int looks = 0;

  private:
    std::int64_t appearsAt_;
    std::int64_t breakFrom_;
    bool answered_ = false;
};

struct PollCase {
    std::string script;
    std::int64_t appearsAt;  // -1: never
    std::int64_t breakFrom;  // -1: the break key stays up
    std::vector<std::string> replies;
    std::string printed;  // or the error's report, when the script ends in one
    std::string trace;
    int looks;
};

class WaitWindowPollTest : public AutomationFixture,
                           public ::testing::WithParamInterface<PollCase> {};

TEST_P(WaitWindowPollTest, LooksAgainEvery50MsUntilTheTimeIsUp) {
    auto owned = std::make_unique<ChangingDesktop>(NewTrace(), GetParam().replies,
                                                   GetParam().appearsAt, GetParam().breakFrom);
    ChangingDesktop& changing = *owned;
    Install(std::move(owned));
    const bool aborts =
        GetParam().breakFrom >= 0 && GetParam().replies == std::vector<std::string>{"yes"};
    EXPECT_EQ(GetParam().printed, aborts ? ErrorOf(GetParam().script) : Run(GetParam().script))
        << GetParam().script;
    EXPECT_EQ(GetParam().trace, Joined(Trace())) << GetParam().script;
    EXPECT_EQ(GetParam().looks, changing.looks) << GetParam().script;
}

const char kAbortQuestion[] =
    "box アボートキーが押されました。処理を中止しますか？\\rはい→中止 / いいえ→続行";

INSTANTIATE_TEST_SUITE_P(
    Polls, WaitWindowPollTest,
    ::testing::Values(
        PollCase{"(wait-window \"Late\")", 0, -1, {}, "t ", "", 1},
        PollCase{"(wait-window \"Late\" 1000)", 120, -1, {}, "t ", "sleep 50|sleep 50|sleep 50", 4},
        // the last pause is cut to the time left, and the window is looked for once more
        PollCase{"(wait-window \"Late\" 120)", -1, -1, {}, "nil ", "sleep 50|sleep 50|sleep 20", 4},
        PollCase{"(wait-window \"Late\" 120)", 120, -1, {}, "t ", "sleep 50|sleep 50|sleep 20", 4},
        // the break key asks between looks: No waits on, Yes ends the script
        PollCase{"(wait-window \"Late\" 1000)",
                 200,
                 60,
                 {"no"},
                 "t ",
                 "sleep 50|sleep 50|" + std::string(kAbortQuestion) + " -> no|sleep 50|sleep 50",
                 5},
        PollCase{"(wait-window \"Late\" 1000)",
                 -1,
                 60,
                 {"yes"},
                 "ユーザーアボート",
                 "sleep 50|sleep 50|" + std::string(kAbortQuestion) + " -> yes",
                 3}));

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
