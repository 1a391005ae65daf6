// Penrik.INI geometry (edge-anchored both ways) and interval, and the player's notlisp option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecorderSettings.h"

namespace {

ini::IniFile Ini(const std::string& text) {
    ini::IniFile file;
    file.SetText(text);
    return file;
}

const recorder::ScreenSize kScreen{1024, 768};

TEST(ReadRecorderSettings, PlacesTheWindowFromEitherEdge) {
    struct Case {
        const char* ini;
        recorder::WindowBounds window;
        int interval;
    };
    const std::vector<Case> cases = {
        {"", {10, 10, 125, 200}, 10},
        {"[Options]\r\ntop=-10\r\n", {10, 558, 125, 200}, 10},
        {"[Options]\r\nleft=-10\r\nwidth=200\r\n", {814, 10, 200, 200}, 10},
        {"[Options]\r\ntop=-1\r\nheight=300\r\n", {10, 467, 125, 300}, 10},
        {"[Options]\r\ntop=0\r\nleft=0\r\nInterval=50\r\n", {0, 0, 125, 200}, 50},
        {"[options]\r\nTOP=30\r\nLEFT=40\r\nWIDTH=150\r\nHEIGHT=90\r\n", {40, 30, 150, 90}, 10},
        // an interval below 1 ms would never poll
        {"[Options]\r\nInterval=0\r\n", {10, 10, 125, 200}, 1},
        {"[Options]\r\nInterval=-5\r\n", {10, 10, 125, 200}, 1},
        {"[Other]\r\ntop=-10\r\n", {10, 10, 125, 200}, 10},
    };
    for (const Case& c : cases) {
        const recorder::RecorderSettings settings =
            recorder::ReadRecorderSettings(Ini(c.ini), kScreen);
        EXPECT_EQ(c.window.left, settings.window.left) << c.ini;
        EXPECT_EQ(c.window.top, settings.window.top) << c.ini;
        EXPECT_EQ(c.window.width, settings.window.width) << c.ini;
        EXPECT_EQ(c.window.height, settings.window.height) << c.ini;
        EXPECT_EQ(c.interval, settings.intervalMs) << c.ini;
    }
}

TEST(WriteRecorderGeometry, KeepsTheEdgeEachValueCountsFrom) {
    struct Case {
        const char* before;
        recorder::WindowBounds window;
        const char* after;
    };
    const std::vector<Case> cases = {
        {"", {10, 10, 125, 200}, "[Options]\r\ntop=10\r\nleft=10\r\nheight=200\r\nwidth=125\r\n"},
        // opened at 558 from top=-10 and closed there: -10 again
        {"[Options]\r\ntop=-10\r\n",
         {10, 558, 125, 200},
         "[Options]\r\ntop=-10\r\nleft=10\r\nheight=200\r\nwidth=125\r\n"},
        {"[Options]\r\nleft=-20\r\ntop=5\r\n",
         {300, 40, 100, 150},
         "[Options]\r\nleft=-624\r\ntop=40\r\nheight=150\r\nwidth=100\r\n"},
        {"; kept\r\n[Options]\r\nInterval=20\r\n",
         {1, 2, 3, 4},
         "; kept\r\n[Options]\r\nInterval=20\r\ntop=2\r\nleft=1\r\nheight=4\r\nwidth=3\r\n"},
    };
    for (const Case& c : cases) {
        ini::IniFile file = Ini(c.before);
        recorder::WriteRecorderGeometry(file, c.window, kScreen);
        EXPECT_EQ(c.after, file.Text()) << c.before;
    }
}

TEST(WriteRecorderGeometry, RoundTripsAnAnchoredWindow) {
    ini::IniFile file = Ini("[Options]\r\ntop=-10\r\nleft=-30\r\n");
    const recorder::WindowBounds opened = recorder::ReadRecorderSettings(file, kScreen).window;
    EXPECT_EQ(558, opened.top);
    EXPECT_EQ(869, opened.left);
    recorder::WriteRecorderGeometry(file, opened, kScreen);
    EXPECT_EQ(-10, file.ReadInteger("Options", "top", 0));
    EXPECT_EQ(-30, file.ReadInteger("Options", "left", 0));
}

TEST(ReadNotLispMode, IsOnOnlyForOne) {
    struct Case {
        const char* ini;
        bool notLisp;
    };
    const std::vector<Case> cases = {
        {"", false},
        {"[Option]\r\nnotlisp=1\r\n", true},
        {"[Option]\r\nnotlisp=0\r\n", false},
        {"[Option]\r\nnotlisp=2\r\n", false},
        {"[Option]\r\nNOTLISP=1\r\n", true},
        {"[Options]\r\nnotlisp=1\r\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.notLisp, recorder::ReadNotLispMode(Ini(c.ini))) << c.ini;
}

TEST(ReadRecordingOptions, WindowsAndPausesFromTheRecordersFile) {
    struct Case {
        const char* settings;
        const char* player;
        recorder::RecordingOptions options;
    };
    const std::vector<Case> cases = {
        {"", "", {false, false, 0}},
        {"[Options]\r\nWindows=1\r\nPauses=700\r\n", "", {false, true, 700}},
        {"[options]\r\nwindows=1\r\npauses=1\r\n", "", {false, true, 1}},
        {"[Options]\r\nWindows=0\r\nPauses=0\r\n", "", {false, false, 0}},
        {"[Options]\r\nWindows=2\r\nPauses=-300\r\n", "", {false, false, 0}},
        {"[Options]\r\nWindows=yes\r\nPauses=soon\r\n", "", {false, false, 0}},
        {"[Other]\r\nWindows=1\r\nPauses=700\r\n", "", {false, false, 0}},
        // the line form comes from the player's file only
        {"[Option]\r\nnotlisp=1\r\n", "", {false, false, 0}},
        {"[Options]\r\nPauses=250\r\n", "[Option]\r\nnotlisp=1\r\n", {true, false, 250}},
    };
    for (const Case& c : cases) {
        const recorder::RecordingOptions options =
            recorder::ReadRecordingOptions(Ini(c.settings), Ini(c.player));
        EXPECT_EQ(c.options.notLispMode, options.notLispMode) << c.settings << c.player;
        EXPECT_EQ(c.options.windows, options.windows) << c.settings;
        EXPECT_EQ(c.options.pausesMs, options.pausesMs) << c.settings;
    }
}

}  // namespace
