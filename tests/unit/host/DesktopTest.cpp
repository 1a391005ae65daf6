// The dry-run desktop's state: screen, pointer, keys, clock, clipboard and declared windows.
#include "DryRunFixture.h"

namespace {

using host::Rect;
using host::WindowDecl;

class DesktopTest : public DryRunFixture {
  protected:
    void StartWithWindows() {
        Start({}, {WindowDecl{"メモ帳", Rect{100, 100, 500, 400}},
                   WindowDecl{"", Rect{0, 0, 1024, 768}},
                   WindowDecl{"電卓", Rect{300, 200, 400, 300}}});
    }
};

TEST_F(DesktopTest, StartsEmpty) {
    EXPECT_EQ(Host().ScreenSize().x, 1024);
    EXPECT_EQ(Host().ScreenSize().y, 768);
    EXPECT_EQ(Host().PointerPosition().x, 0);
    EXPECT_EQ(Host().PointerPosition().y, 0);
    EXPECT_EQ(Host().ClipboardText(), "");
    EXPECT_EQ(Host().ForegroundWindow(), 0u);
    EXPECT_TRUE(Host().TopLevelWindows().empty());
    EXPECT_EQ(Host().WindowFromPoint(5, 5), 0u);
    host::Point caret{7, 7};
    EXPECT_FALSE(Host().CaretScreenPosition(caret));
    EXPECT_EQ(caret.x, 0);
    for (int vk = 0; vk < 256; ++vk) EXPECT_FALSE(Host().IsKeyDown(vk)) << vk;
}

// Like SetCursorPos, the pointer stays on the screen.
TEST_F(DesktopTest, PointerFollowsMovesWithinTheScreen) {
    const struct {
        int x, y, expectedX, expectedY;
    } cases[] = {{10, 20, 10, 20}, {1023, 767, 1023, 767}, {-5, 2000, 0, 767}, {5000, -1, 1023, 0}};
    for (const auto& c : cases) {
        Host().MovePointer(c.x, c.y);
        EXPECT_EQ(Host().PointerPosition().x, c.expectedX);
        EXPECT_EQ(Host().PointerPosition().y, c.expectedY);
    }
}

TEST_F(DesktopTest, KeyStateFollowsTheScriptsOwnPresses) {
    Host().SendKey(16, true, true, 0x2A);
    EXPECT_TRUE(Host().IsKeyDown(16));
    EXPECT_TRUE(Host().WasKeyPressed(16));
    EXPECT_FALSE(Host().WasKeyPressed(16)) << "the press is reported once";
    Host().SendKey(16, false, true, 0x2A);
    EXPECT_FALSE(Host().IsKeyDown(16));
    Host().SendMouseButton(host::MouseButton::Left, true);
    EXPECT_TRUE(Host().IsKeyDown(1));
    Host().SendMouseButton(host::MouseButton::Left, false);
    EXPECT_FALSE(Host().IsKeyDown(1));
    Host().SendMouseButton(host::MouseButton::Middle, true);
    EXPECT_TRUE(Host().IsKeyDown(4));
    EXPECT_FALSE(Host().IsKeyDown(-1));
    EXPECT_FALSE(Host().IsKeyDown(256));
    Host().SendKey(300, true, false, 0);  // traced, but no such key to hold
    EXPECT_FALSE(Host().WasKeyPressed(300));
}

TEST_F(DesktopTest, ClockAdvancesOnlyBySleepsAndBeeps) {
    EXPECT_EQ(Host().Milliseconds(), 0u);
    Host().Sleep(250);
    Host().Beep(440, 100);
    Host().Sleep(-5);
    EXPECT_EQ(Host().Milliseconds(), 350u);
}

TEST_F(DesktopTest, ClipboardKeepsTheLastText) {
    Host().SetClipboardText("あいう");
    EXPECT_EQ(Host().ClipboardText(), "あいう");
}

TEST_F(DesktopTest, WindowsAreListedAsDeclaredWithTheFirstInFront) {
    StartWithWindows();
    EXPECT_EQ(Host().TopLevelWindows(), (std::vector<host::WindowId>{1, 2, 3}));
    EXPECT_EQ(Host().ForegroundWindow(), 1u);
    EXPECT_EQ(Host().FocusedWindow(), 1u);
    EXPECT_EQ(Host().WindowTitle(1), "メモ帳");
    EXPECT_EQ(Host().WindowTitle(2), "");
    EXPECT_EQ(Host().WindowTitle(9), "");
    Rect rect;
    EXPECT_TRUE(Host().WindowRect(3, rect));
    EXPECT_EQ(rect.left, 300);
    EXPECT_EQ(rect.bottom, 300);
    EXPECT_FALSE(Host().WindowRect(0, rect));
    EXPECT_FALSE(Host().WindowRect(4, rect));
}

TEST_F(DesktopTest, FindsWindowsByExactTitle) {
    StartWithWindows();
    EXPECT_EQ(Host().FindWindowByTitle("電卓"), 3u);
    EXPECT_EQ(Host().FindWindowByTitle("電"), 0u);
    EXPECT_EQ(Host().FindWindowByTitle("メモ帳 "), 0u);
}

// The foreground window is the front of the z-order, so it is listed and hit first.
TEST_F(DesktopTest, SetForegroundBringsTheWindowToTheFront) {
    StartWithWindows();
    EXPECT_EQ(Host().WindowFromPoint(350, 250), 1u);
    EXPECT_TRUE(Host().SetForeground(3));
    EXPECT_EQ(Host().ForegroundWindow(), 3u);
    EXPECT_EQ(Host().TopLevelWindows(), (std::vector<host::WindowId>{3, 1, 2}));
    EXPECT_EQ(Host().WindowFromPoint(350, 250), 3u);
    EXPECT_FALSE(Host().SetForeground(0));
    EXPECT_FALSE(Host().SetForeground(7));
    EXPECT_EQ(Host().ForegroundWindow(), 3u);
}

TEST_F(DesktopTest, WindowFromPointTakesTheFrontmostWindowThere) {
    StartWithWindows();
    const struct {
        int x, y;
        host::WindowId expected;
    } cases[] = {{100, 100, 1},  {499, 399, 1},  {500, 400, 2}, {0, 0, 2},
                 {1023, 767, 2}, {1024, 768, 0}, {-1, 5, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Host().WindowFromPoint(c.x, c.y), c.expected) << c.x << "," << c.y;
    }
}

TEST_F(DesktopTest, CaretStandsAtTheForegroundWindowsCorner) {
    StartWithWindows();
    host::Point caret;
    EXPECT_TRUE(Host().CaretScreenPosition(caret));
    EXPECT_EQ(caret.x, 100);
    EXPECT_EQ(caret.y, 100);
}

TEST_F(DesktopTest, TitlesAreReadAsA256ByteBufferHoldsThem) {
    Start({}, {WindowDecl{std::string(300, 'x'), Rect{}}});
    EXPECT_EQ(Host().WindowTitle(1), std::string(255, 'x'));
    EXPECT_EQ(Host().FindWindowByTitle(std::string(300, 'x')), 1u);
}

}  // namespace
