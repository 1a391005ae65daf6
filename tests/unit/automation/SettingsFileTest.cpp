// The player's settings file: defaults of a missing file or key, the keys read, and the
// switches taken from them.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "SettingsFile.h"

namespace {

using automation::ReadSettings;
using automation::TakeSettings;

TEST(SettingsFile, MissingFileGivesTheDefaults) {
    const session::Settings s = ReadSettings("no-such-settings-file.ini");
    EXPECT_EQ(s.menuWait, 200);
    EXPECT_EQ(s.editor, "");
    EXPECT_EQ(s.formTitle, "tolvex");
    EXPECT_EQ(s.formTop, -10);
    EXPECT_EQ(s.formLeft, -10);
    EXPECT_EQ(s.formHeight, 250);
    EXPECT_EQ(s.formWidth, 200);
    EXPECT_EQ(s.formRowCount, 255);
    EXPECT_EQ(s.formColWidth, 80);
    EXPECT_EQ(s.formFontName, "ＭＳ ゴシック");
    EXPECT_EQ(s.formFontSize, 12);
    EXPECT_EQ(s.formStayOnTop, 1);
    EXPECT_EQ(s.formHistoryFile, "");
    EXPECT_EQ(s.formHistoryCount, 255);
    EXPECT_EQ(s.formPermanentFile, "");
    EXPECT_EQ(s.notLisp, 0);
    EXPECT_EQ(s.hideTaskbar, 0);
    EXPECT_EQ(s.about, 0);
    EXPECT_EQ(s.lispLeft, 0);
    EXPECT_EQ(s.lispHeight, 0);
}

TEST(SettingsFile, KeysOfBothSectionsAnyCase) {
    const std::string path = ::testing::TempDir() + "settings_file_test.ini";
    std::ofstream(path, std::ios::binary)
        << "[Lisp]\r\nleft=5\r\ntop=-7\r\nwidth=300\r\nheight=200\r\n"
           "[Option]\r\nMENU_WAIT=40\r\neditor=vi\r\nform_top=-3\r\nform_stayontop=0\r\n"
           "notlisp=1\r\nhidetaskbar=1\r\nabout=1\r\nform_fontname=ＭＳ 明朝\r\n"
           "form_historyfile=C:\\h.txt\r\n";
    const session::Settings s = ReadSettings(path);
    std::remove(path.c_str());
    EXPECT_EQ(s.lispLeft, 5);
    EXPECT_EQ(s.lispTop, -7);
    EXPECT_EQ(s.lispWidth, 300);
    EXPECT_EQ(s.lispHeight, 200);
    EXPECT_EQ(s.menuWait, 40);
    EXPECT_EQ(s.editor, "vi");
    EXPECT_EQ(s.formTop, -3);
    EXPECT_EQ(s.formStayOnTop, 0);
    EXPECT_EQ(s.notLisp, 1);
    EXPECT_EQ(s.hideTaskbar, 1);
    EXPECT_EQ(s.about, 1);
    EXPECT_EQ(s.formFontName, "ＭＳ 明朝");
    EXPECT_EQ(s.formHistoryFile, "C:\\h.txt");
    EXPECT_EQ(s.formHeight, 250);
}

// Only the value 1 switches NotLisp and HideTaskbar on.
TEST(SettingsFile, SwitchesAreOnForOneOnly) {
    const struct {
        int value;
        bool on;
    } cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        session::Settings s;
        s.notLisp = c.value;
        s.hideTaskbar = c.value;
        s.menuWait = 77;
        session::PlayerState player;
        TakeSettings(player, s);
        EXPECT_EQ(player.NotLisp, c.on) << c.value;
        EXPECT_EQ(player.HideTaskbar, c.on) << c.value;
        EXPECT_EQ(player.settings.menuWait, 77);
    }
}

}  // namespace
