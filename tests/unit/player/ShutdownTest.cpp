// The shutdown's steps in their order, and the input block's countdown.
#include "InputBlockCountdown.h"
#include "PlayerFixture.h"
#include "Shutdown.h"

namespace player_test {
namespace {

using ShutdownTest = PlayerFixture;

TEST_F(ShutdownTest, ReleasesBlockAndKeysThenFreesAndRemovesInOrder) {
    Lisp().InitInterpreter();
    Lisp().LoadString("(blockinput 5) (key \"[SHIFT++][CTRL++][ALT++][LCLICK++][RCLICK++]\")");
    automation::MenuFormState& menuForm = Window().menuForm;
    menuForm.HistoryList = {"a", "b"};
    menuForm.HistoryCount = 2;
    menuForm.MenuItemCount = 3;
    Lines();
    player::Shutdown(Host(), Window().menuForm, Lisp(), Window());
    const std::vector<std::string> expected = {"block off",
                                               "key 1 up ext",
                                               "key 2 up ext",
                                               "key 17 up ext",
                                               "key 16 up ext",
                                               "key 18 up ext",
                                               "window: menu items freed",
                                               "window: tray icon removed",
                                               "window: messages processed"};
    EXPECT_EQ(Lines(), expected);
    EXPECT_FALSE(Lisp().InterpreterReady());
    EXPECT_TRUE(menuForm.HistoryList.empty());
    EXPECT_EQ(menuForm.HistoryCount, 0);
    EXPECT_EQ(menuForm.MenuItemCount, 0);
}

// A button outside the five (pressed through the host, as no key text can) goes after them.
TEST_F(ShutdownTest, AnythingElsePressedIsReleasedAfterTheFive) {
    Lisp().InitInterpreter();
    Lisp().LoadString("(key \"[SHIFT++]\")");
    Host().SendMouseButton(host::MouseButton::Middle, true);
    Lines();
    player::Shutdown(Host(), Window().menuForm, Lisp(), Window());
    const std::vector<std::string> expected = {
        "key 16 up ext", "mouse middle up", "window: menu items freed", "window: tray icon removed",
        "window: messages processed"};
    EXPECT_EQ(Lines(), expected);
}

// Nothing held: the dry run releases nothing, and the window's steps still run.
TEST_F(ShutdownTest, IdlePlayerOnlyCleansUp) {
    Lisp().InitInterpreter();
    player::Shutdown(Host(), Window().menuForm, Lisp(), Window());
    const std::vector<std::string> expected = {
        "window: menu items freed", "window: tray icon removed", "window: messages processed"};
    EXPECT_EQ(Lines(), expected);
}

using CountdownTest = PlayerFixture;

TEST_F(CountdownTest, ReleasesOnTheLastTickAndStaysAtZero) {
    player_.BlockInputCount = 3;
    const struct {
        int countAfter;
        std::vector<std::string> trace;
    } ticks[] = {{2, {}}, {1, {}}, {0, {"block off"}}, {0, {}}, {0, {}}};
    for (const auto& tick : ticks) {
        player::CountDownInputBlock(Host(), player_);
        EXPECT_EQ(player_.BlockInputCount, tick.countAfter);
        EXPECT_EQ(Lines(), tick.trace);
    }
}

TEST_F(CountdownTest, NegativeCountIsLeftAlone) {
    player_.BlockInputCount = -4;
    player::CountDownInputBlock(Host(), player_);
    EXPECT_EQ(player_.BlockInputCount, -4);
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace player_test
