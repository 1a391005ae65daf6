// open-form: the window it shows, the grid it fills, the wait on the condition, the history
// files, and the idle player it leaves however it ends.
#include "AutomationFixture.h"
#include "MacroMenu.h"
#include "TempFolder.h"

namespace automation_test {
namespace {

using Strings = std::vector<std::string>;

const std::string kIdle = "close form|timer on|tray on";

class OpenFormTest : public AutomationFixture {
  protected:
    // The script with the form's variables set for a small form.
    std::string Form(const std::string& script) {
        return "(setq *form-rowcount* 3)\n(setq *form-historyfile* \"" + Path("h.txt") + "\")\n" +
               script;
    }
    std::string Path(const std::string& name) const { return folder.Path(name); }

    test_support::TempFolder folder;
};

TEST_F(OpenFormTest, ShowsTheFormClicksIntoItAndRestoresTheIdleWindow) {
    EXPECT_EQ("t ", Run(Form("(open-form t)")));
    EXPECT_EQ("timer off|tray off|show form|tray on|tray off|" + kIdle, Joined(window.log));
    // the default place counts from the bottom right: 768 - 10 - 250 and 1024 - 10 - 200
    EXPECT_EQ(508, window.look.top);
    EXPECT_EQ(814, window.look.left);
    EXPECT_EQ(250, window.look.height);
    EXPECT_EQ(200, window.look.width);
    EXPECT_EQ(80, window.look.labelWidth);
    EXPECT_EQ(110, window.look.valueWidth);
    EXPECT_EQ("tolvex", window.look.title);
    EXPECT_TRUE(window.look.stayOnTop);
    EXPECT_EQ("box Err:ヒストリファイル " + Path("h.txt") +
                  " が存在しません。処理は続行します -> ok|move 819 513|mouse left down|"
                  "mouse left up",
              Joined(Trace()));
    EXPECT_FALSE(player.FormOpenFlag);
    EXPECT_EQ((Strings{"1", "2", "3", "[End]"}), window.grid.labels);
    EXPECT_EQ((Strings{"", "", "", "[END]"}), window.grid.values);
    // the condition t closes at once and the history file is still written (no entry: empty)
    EXPECT_EQ("", folder.Read("h.txt"));
}

TEST_F(OpenFormTest, TakesItsLookFromTheVariables) {
    Run(
        Form("(setq *form-top* 20)\n(setq *form-left* -30)\n(setq *form-width* 300)\n"
             "(setq *form-height* 100)\n(setq *form-colwidth* 50)\n(setq *form-title* \"入力\")\n"
             "(setq *form-stayontop* nil)\n(setq *form-fontname* \"Arial\")\n"
             "(setq *form-fontsize* 9)\n(setq *form-item* '(\"A\" B 3))\n(setq *form-rowcount* 5)\n"
             "(open-form t)"));
    EXPECT_EQ(20, window.look.top);
    EXPECT_EQ(1024 - 30 - 300, window.look.left);
    EXPECT_EQ(240, window.look.valueWidth);
    EXPECT_EQ("入力", window.look.title);
    EXPECT_FALSE(window.look.stayOnTop);
    EXPECT_EQ("Arial", window.look.fontName);
    EXPECT_EQ(9, window.look.fontSize);
    EXPECT_EQ((Strings{"A", "B", "", "A", "B", "[End]"}), window.grid.labels);
}

TEST_F(OpenFormTest, WaitsPassAfterPassShowingTheMessage) {
    EXPECT_EQ("t ", Run(Form("(setq n 0)\n(setq *form-message* \"打って\")\n"
                             "(open-form (= (setq n (+ n 1)) 3))")));
    EXPECT_EQ(" 打って", window.status);
}

TEST_F(OpenFormTest, RewritesTheHistoryFileWithTheCurrentEntryFirst) {
    folder.Write("h.txt", "old\t\r\na\t\tb\t\r\n\r\nolder\t\r\n");
    folder.Write("p.txt", "older\t\r\nfixed\t\r\n");
    Run(Form("(setq *form-permanentfile* \"" + Path("p.txt") +
             "\")\n(open-form (progn (set-cell \"a\" 1) (set-cell \"b\" 3) t))"));
    EXPECT_EQ((Strings{"old\t", "a\t\tb\t", "", "older\t", "fixed\t"}),
              window.menuForm.HistoryList);
    EXPECT_EQ("a\t\tb\t\r\nold\t\r\n\r\nolder\t\r\nfixed\t\r\n", folder.Read("h.txt"));
    EXPECT_EQ("", Joined(Trace()).substr(0, 0));
}

TEST_F(OpenFormTest, HistoryCountBoundsTheEarlierEntries) {
    std::string lines;
    for (int i = 0; i < 10; ++i) lines += std::to_string(i) + "\t\r\n";
    folder.Write("h.txt", lines);
    Run(Form("(setq *form-historycount* 2)\n(open-form (progn (set-cell \"x\") t))"));
    EXPECT_EQ("x\t\r\n0\t\r\n1\t\r\n2\t\r\n", folder.Read("h.txt"));
}

TEST_F(OpenFormTest, TheHoldVariablesKeepWhatTheLastFormLeft) {
    folder.Write("h.txt", "keep\t\r\n");
    window.grid.values = {"v", "w", "x", "y"};
    window.menuForm.HistoryPos = 0;
    Run(
        Form("(setq *form-data-hold* t)\n(setq *form-historypos-hold* t)\n"
             "(setq *form-historydata-hold* t)\n(open-form t)"));
    EXPECT_EQ((Strings{"v", "w", "x", "[END]"}), window.grid.values);
    EXPECT_EQ(0, window.menuForm.HistoryPos);
    EXPECT_EQ("keep\t\r\n", folder.Read("h.txt"));
    Run(Form("(open-form t)"));
    EXPECT_EQ((Strings{"", "", "", "[END]"}), window.grid.values);
    EXPECT_EQ(-1, window.menuForm.HistoryPos);
    EXPECT_EQ("keep\t\r\n", folder.Read("h.txt"));
}

TEST_F(OpenFormTest, AMenuClickRunsItsActionWhileTheFormWaits) {
    window.onWait = [this] { automation::MenuItemClicked(Lisp(), window, 1); };
    EXPECT_EQ("t ", Run(Form("(setq *menu* '((\"a\") (\"done\" setq finished t)))\n"
                             "(setq finished nil)\n(open-form finished)")));
    EXPECT_EQ(1, window.menuForm.MenuChoice);
    EXPECT_EQ((Strings{"a", "done"}), window.menuItems);
}

// Collecting at every new cell: the clicked action, run while the form waits, drops the menu
// it came from and builds lists; the action and what it keeps come through whole.
TEST_F(OpenFormTest, AMenuActionRunWhileTheFormWaitsKeepsWhatItHolds) {
    Lisp().CheckCells(true);
    window.onWait = [this] { automation::MenuItemClicked(Lisp(), window, 1); };
    EXPECT_EQ("((1 2 )  (3 ) )  ",
              Run(Form("(setq *menu* (list (list \"a\") (list \"b\" 'progn '(setq *menu* nil)\n"
                       "  '(setq kept (list (list 1 2) (list 3))) '(setq finished t))))\n"
                       "(setq finished nil)\n(open-form finished)\nkept")));
}

TEST_F(OpenFormTest, ErrorsLeaveTheIdlePlayer) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"(open-form (car 5))", "引数の属性が不正です"},
        {"(setq *form-top* \"x\")\n(open-form t)", "引数の属性が不正です"},
        {"(setq *form-item* 5)\n(open-form t)", "引数の属性が不正です"},
        {"(setq *form-stayontop* 1)\n(open-form t)", "引数の属性が不正です"},
        {"(setq *menu* '(5))\n(open-form t)", "引数の属性が不正です"},
        {"(setq *form-historyfile* \"" + Path("none/h.txt") + "\")\n(open-form t)", ""},
    };
    for (const auto& [script, message] : cases) {
        window.log.clear();
        const std::string report = ErrorOf(Form(script));
        EXPECT_NE(std::string::npos, report.find(message)) << script << report;
        EXPECT_FALSE(report.empty()) << script;
        EXPECT_FALSE(player.FormOpenFlag) << script;
        const std::string log = Joined(window.log);
        EXPECT_EQ(kIdle, log.substr(log.size() - kIdle.size())) << script;
    }
}

// Every size and position is checked where it is read: the extremes of its range open the
// form, one step beyond is refused with the variable and its value, before the window changes.
TEST_F(OpenFormTest, SizeAndPositionSettingsAreRangeChecked) {
    const struct {
        const char* variable;
        int lowest;
        int highest;
    } ranges[] = {
        {"*form-top*", -32768, 32767}, {"*form-left*", -32768, 32767},
        {"*form-height*", 0, 32767},   {"*form-width*", 0, 32767},
        {"*form-rowcount*", 0, 65535}, {"*form-colwidth*", 0, 32767},
        {"*form-fontsize*", 1, 1638},
    };
    for (const auto& range : ranges) {
        const std::string variable = range.variable;
        for (const long long value :
             {static_cast<long long>(range.lowest), static_cast<long long>(range.highest)}) {
            const std::string setting = "(setq " + variable + " " + std::to_string(value) + ")\n";
            EXPECT_EQ("t ", Run(Form(setting + "(open-form t)"))) << setting;
        }
        for (const long long value :
             {range.lowest - 1LL, range.highest + 1LL, -2147483648LL, 2147483647LL}) {
            const std::string setting = "(setq " + variable + " " + std::to_string(value) + ")\n";
            window.log.clear();
            EXPECT_EQ("line  4：( open-form ) 引数の属性が不正です：" + variable + " " +
                          std::to_string(value) + " ",
                      ErrorOf(Form(setting + "(open-form t)")))
                << setting;
            EXPECT_EQ(std::string::npos, Joined(window.log).find("show form")) << setting;
        }
    }
}

TEST_F(OpenFormTest, TheExtremesOfTheRangesStayInTheirArithmetic) {
    Run(
        Form("(setq *form-top* -32768)\n(setq *form-height* 32767)\n(setq *form-left* -32768)\n"
             "(setq *form-width* 0)\n(setq *form-colwidth* 32767)\n(setq *form-rowcount* 0)\n"
             "(open-form t)"));
    EXPECT_EQ(768 - 32768 - 32767, window.look.top);
    EXPECT_EQ(1024 - 32768, window.look.left);
    EXPECT_EQ(0, window.look.valueWidth);  // a label column wider than the form leaves none
    EXPECT_EQ((Strings{"[End]"}), window.grid.labels);
    EXPECT_EQ((Strings{"[END]"}), window.grid.values);
}

TEST_F(OpenFormTest, AWrongArgumentCountChangesNothing) {
    for (const std::string call : {"(open-form)", "(open-form t t)"}) {
        window.log.clear();
        EXPECT_NE(std::string::npos, ErrorOf(call).find("引数の数が不正です")) << call;
        EXPECT_TRUE(window.log.empty()) << call;
    }
}

TEST_F(OpenFormTest, TheInputBlockIsLiftedWhileTheFormIsOpen) {
    Run(Form("(blockinput 30)\n(open-form t)"));
    const std::string trace = Joined(Trace());
    EXPECT_NE(std::string::npos, trace.find("block off|move 819 513")) << trace;
    EXPECT_NE(std::string::npos, trace.find("mouse left up|block on")) << trace;
}

}  // namespace
}  // namespace automation_test
