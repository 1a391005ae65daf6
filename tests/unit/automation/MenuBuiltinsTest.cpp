// open-menu: the build from *menu*, the window's place, the keystroke, the choice; and what a
// click on an item does.
#include "AutomationFixture.h"
#include "DryRunErrors.h"
#include "MacroMenu.h"

namespace automation_test {
namespace {

const std::string kTypeError = "引数の属性が不正です";
const std::string kCountError = "引数の数が不正です";

TEST_F(AutomationFixture, OpenMenuDropsTheMenuAndGivesTheChosenIndex) {
    for (const std::string reply : {"0", "1"}) {
        Start({reply});
        EXPECT_EQ(reply + " ", Run("(setq *menu* '((\"one\") (\"two\")))\n(open-menu)"));
        EXPECT_EQ((std::vector<std::string>{"one", "two"}), window.menuItems);
        EXPECT_EQ("sleep 200|key 18 down ext|key 84 down|key 84 up|key 18 up ext", Joined(Trace()));
        EXPECT_EQ(std::stoi(reply), window.menuForm.MenuChoice);
    }
}

TEST_F(AutomationFixture, OpenMenuIgnoresItsArgumentsAndReadsTheWait) {
    Start({"0"});
    EXPECT_EQ("0 ",
              Run("(setq *menu* '((\"a\")))\n(setq *menu-wait* 7)\n(open-menu (undefined) 2)"));
    EXPECT_EQ("sleep 7", Trace().front());
}

TEST_F(AutomationFixture, OpenMenuPlacesTheWindow) {
    struct Case {
        std::string position;
        int pointerX, pointerY;
        std::string log;
    };
    // After the choice the messages the closing menu left are read, before the macro runs, and
    // the window goes back to where it idled.
    const std::vector<Case> cases = {
        {"nil", 300, 100, "top 95|left 295|activate|read messages|top 0|left 0"},
        // the pointer already rests 5 pixels inside the corner: no move
        {"nil", 5, 5, "activate|read messages"},
        {"'(100 300)", 0, 0, "top 100|left 300|activate|read messages|top 0|left 0"},
    };
    for (const Case& c : cases) {
        Start({"0"});
        desktop->MovePointer(c.pointerX, c.pointerY);
        window.top = window.left = 0;
        window.log.clear();
        Run("(setq *menu* '((\"a\")))\n(setq *menu-position* " + c.position + ")\n(open-menu)");
        EXPECT_EQ(c.log, Joined(window.log)) << c.position;
    }
}

// A program started by the last macro may keep the foreground: the keystroke waits until the
// player is in front, and is not sent to that program when it stays behind.
TEST_F(AutomationFixture, OpenMenuDropsTheMenuOnlyWithThePlayerInFront) {
    struct Case {
        int behind;
        int activations;  // the first one and one per retry
        bool keystroke;
    };
    const std::vector<Case> cases = {{0, 1, true}, {3, 4, true}, {1000, 11, false}};
    for (const Case& c : cases) {
        Start({"0"});
        desktop->MovePointer(5, 5);
        Trace();
        window.log.clear();
        window.behind = c.behind;
        EXPECT_EQ("0 ", Run("(setq *menu* '((\"a\")))\n(open-menu)")) << c.behind;
        std::vector<std::string> log(static_cast<std::size_t>(c.activations), "activate");
        log.push_back("read messages");
        EXPECT_EQ(log, window.log) << c.behind;
        EXPECT_EQ(c.keystroke ? "sleep 200|key 18 down ext|key 84 down|key 84 up|key 18 up ext"
                              : "sleep 200",
                  Joined(Trace()))
            << c.behind;
    }
}

TEST_F(AutomationFixture, OpenMenuRejectsBadVariables) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"(setq *menu-position* '(100))", kCountError},
        {"(setq *menu-position* '(1 2 3))", kCountError},
        {"(setq *menu-position* '(\"a\" 1))", kTypeError},
        {"(setq *menu-position* '(1 b))", kTypeError},
        {"(setq *menu-wait* \"200\")", kTypeError},
        // settings out of range name the variable and its value
        {"(setq *menu-wait* -1)", "引数の属性が不正です：*menu-wait* -1 "},
        {"(setq *menu-position* '(32768 0))", "引数の属性が不正です：*menu-position* 32768 "},
        {"(setq *menu-position* '(0 -32769))", "引数の属性が不正です：*menu-position* -32769 "},
        {"(setq *menu-position* '(-2147483648 0))",
         "引数の属性が不正です：*menu-position* -2147483648 "},
        {"(setq *menu* '(\"a\"))", kTypeError},
        {"(setq *menu* '((a)))", kTypeError},
        {"(setq *menu* '(nil))", kTypeError},
    };
    for (const auto& [setting, message] : cases) {
        Start({"0"});
        const std::string report =
            ErrorOf("(setq *menu* '((\"x\")))\n" + setting + "\n(open-menu)");
        EXPECT_NE(std::string::npos, report.find("( open-menu )")) << setting << report;
        EXPECT_NE(std::string::npos, report.find(message)) << setting << report;
    }
}

TEST_F(AutomationFixture, AFaultyEntryLeavesTheEntriesBeforeIt) {
    Start({"0"});
    ErrorOf("(setq *menu* '((\"a\") (\"b\" exec \"x\") 5 (\"c\")))\n(open-menu)");
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), window.menuItems);
    EXPECT_EQ(2, window.menuForm.MenuItemCount);
}

TEST_F(AutomationFixture, EachCallShowsOnlyTheCurrentMenu) {
    Start({"0", "0"});
    Run("(setq *menu* '((\"a\") (\"b\") (\"c\")))\n(open-menu)\n(setq *menu* '((\"d\")))\n"
        "(open-menu)");
    EXPECT_EQ((std::vector<std::string>{"d"}), window.menuItems);
    // an empty menu offers nothing to choose
    Start({"0"});
    EXPECT_THROW(Run("(setq *menu* nil)\n(open-menu)"), host::DryRunStopped);
    EXPECT_TRUE(window.menuItems.empty());
}

TEST_F(AutomationFixture, EveryOneOfManyEntriesIsShown) {
    std::string entries;
    for (int i = 0; i < 40; ++i) entries += "(\"m" + std::to_string(i) + "\")";
    Start({"39"});
    EXPECT_EQ("39 ", Run("(setq *menu* '(" + entries + "))\n(open-menu)"));
    ASSERT_EQ(40u, window.menuItems.size());
    EXPECT_EQ("m39", window.menuItems.back());
}

TEST_F(AutomationFixture, TheDryRunStopsWithoutAFittingChoice) {
    for (const std::vector<std::string>& replies :
         {std::vector<std::string>{}, {"2"}, {"-1"}, {"x"}, {"1x"}}) {
        Start(replies);
        EXPECT_THROW(Run("(setq *menu* '((\"a\") (\"b\")))\n(open-menu)"), host::DryRunStopped);
    }
}

TEST_F(AutomationFixture, AClickRunsTheActionUnlessOpenMenuWaits) {
    Start({"1"});
    EXPECT_EQ("1 ", Run("(setq *menu* '((\"a\" key \"a\") (\"b\")))\n(open-menu)"));
    EXPECT_EQ("sleep 200|key 18 down ext|key 84 down|key 84 up|key 18 up ext", Joined(Trace()));
    EXPECT_FALSE(window.menuForm.MenuWaiting);  // only while it waited
    // While open-menu waits, the click only chooses.
    window.menuForm.MenuWaiting = true;
    automation::MenuItemClicked(Lisp(), window, 0);
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(0, window.menuForm.MenuChoice);
    window.menuForm.MenuWaiting = false;
    // Afterwards (the player idles, or the form waits) it runs the action, then chooses.
    for (const bool formOpen : {false, true}) {
        player.FormOpenFlag = formOpen;
        automation::MenuItemClicked(Lisp(), window, 0);
        EXPECT_EQ("key 65 down|key 65 up", Joined(Trace())) << formOpen;
    }
    automation::MenuItemClicked(Lisp(), window,
                                1);  // an entry of only a caption does nothing
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(1, window.menuForm.MenuChoice);
}

// The window show-menu moved under the pointer goes back to where it idled when an item is
// clicked, before the action runs; a menu left unchosen and dropped again keeps the first place.
TEST_F(AutomationFixture, ShowMenuPutsTheWindowBackForTheAction) {
    Start({});
    desktop->MovePointer(300, 100);
    window.top = 40;
    window.left = 50;
    window.log.clear();
    const std::string showMenu = "(setq *menu* '((\"a\" key \"a\")))\n(show-menu)";
    Run(showMenu);
    desktop->MovePointer(400, 200);
    Run(showMenu);
    Trace();
    automation::MenuItemClicked(Lisp(), window, 0);
    EXPECT_EQ("top 95|left 295|activate|top 195|left 395|activate|top 40|left 50",
              Joined(window.log));
    EXPECT_EQ("key 65 down|key 65 up", Joined(Trace()));
    window.log.clear();
    automation::MenuItemClicked(Lisp(), window, 0);  // the window stays where it is now
    EXPECT_TRUE(window.log.empty());
}

TEST_F(AutomationFixture, ShowMenuDropsTheMenuWithoutWaiting) {
    Start({});
    EXPECT_EQ("t ", Run("(setq *menu* '((\"a\" key \"a\") (\"b\")))\n(show-menu)"));
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), window.menuItems);
    EXPECT_EQ("sleep 200|key 18 down ext|key 84 down|key 84 up|key 18 up ext", Joined(Trace()));
    EXPECT_EQ(-1, window.menuForm.MenuChoice);
    // A scripted choice is the click that follows: the item's action runs.
    Start({"0"});
    Run("(setq *menu* '((\"a\" key \"a\") (\"b\")))\n(show-menu)");
    EXPECT_EQ("sleep 200|key 18 down ext|key 84 down|key 84 up|key 18 up ext|key 65 down|key 65 up",
              Joined(Trace()));
    EXPECT_EQ(0, window.menuForm.MenuChoice);
    // Its variables are checked as open-menu's are, under its own name.
    Start({});
    const std::string report =
        ErrorOf("(setq *menu* '((\"x\")))\n(setq *menu-position* '(1))\n(show-menu)");
    EXPECT_NE(std::string::npos, report.find("( show-menu )")) << report;
    EXPECT_NE(std::string::npos, report.find(kCountError)) << report;
}

}  // namespace
}  // namespace automation_test
