// The recording file's text and the menu file entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OutputFiles.h"
#include "RecorderLayout.h"

namespace {

TEST(RecordingText, EndsEveryLineWithCrLf) {
    EXPECT_EQ("", recorder::RecordingText({}));
    EXPECT_EQ("(key \"A\")\r\n", recorder::RecordingText({"(key \"A\")"}));
    EXPECT_EQ("a\r\n\r\nb\r\n", recorder::RecordingText({"a", "", "b"}));
}

struct EntryCase {
    std::string path;
    std::string name;
};

TEST(MenuEntryName, IsTheFileNameCutBeforeItsFirstDot) {
    const std::vector<EntryCase> cases = {
        {"C:\\macros\\login.l", "login"},
        {"C:\\macros\\noext", "noext"},
        {"C:\\macros\\a.b.c.l", "a"},
        {"C:\\my.dir\\file", "file"},
        {"C:\\macros\\.l", ""},
        {"login.l", "login"},
        {"/tmp/rec/x.l", "x"},
        // 表 ends with the byte of a backslash: it is no separator
        {"C:\\macros\\\x95\x5c.l", "\x95\x5c"},
        {"C:\\\x95\x5c\\\x83\x5c\x83\x74\x83\x67.l", "\x83\x5c\x83\x74\x83\x67"},
    };
    for (const EntryCase& c : cases) EXPECT_EQ(c.name, recorder::MenuEntryName(c.path)) << c.path;
}

TEST(MenuEntryText, LoadsThePathAsWrittenThenAnEmptyLine) {
    EXPECT_EQ("login\t(load \"C:\\macros\\login.l\")\r\n\r\n",
              recorder::MenuEntryText("C:\\macros\\login.l"));
    EXPECT_EQ("\x95\x5c\t(load \"C:\\m\\\x95\x5c.x.l\")\r\n\r\n",
              recorder::MenuEntryText("C:\\m\\\x95\x5c.x.l"));
}

TEST(MenuListsPath, FindsAnEntryLoadingThePathWithEitherLineEnd) {
    const std::string path = "C:\\macros\\login.l";
    struct Case {
        const char* what;
        std::string menu;
        bool listed;
    };
    const std::vector<Case> cases = {
        {"an empty menu file", "", false},
        {"the entry the recorder writes", recorder::MenuEntryText(path), true},
        {"among others, LF line ends",
         "first\t(load \"C:\\first.l\")\n\nlogin\t(load \"C:\\macros\\login.l\")\n\nx\t(y)\n",
         true},
        {"the last line without its end", "mine\t(load \"C:\\macros\\login.l\")", true},
        {"another name, other letter case, blanks around",
         "renamed\t (load \"c:\\MACROS\\LOGIN.L\") \r\n\r\n", true},
        {"another path", "login\t(load \"C:\\macros\\login.lx\")\r\n", false},
        {"a path inside it", "login\t(load \"C:\\macros\\old\\login.l\")\r\n", false},
        {"another call of the path", "login\t(print \"C:\\macros\\login.l\")\r\n", false},
        {"no TAB before the call", "(load \"C:\\macros\\login.l\")\r\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.listed, recorder::MenuListsPath(c.menu, path)) << c.what;
    // 表 ends with the byte of a backslash, and its letter-like bytes keep their case.
    EXPECT_TRUE(
        recorder::MenuListsPath(recorder::MenuEntryText("C:\\\x95\x5c.l"), "C:\\\x95\x5c.l"));
    EXPECT_FALSE(
        recorder::MenuListsPath(recorder::MenuEntryText("C:\\\x82\x61.l"), "C:\\\x82\x41.l"));
}

TEST(RecorderDirOf, KeepsTheDirectoryWithItsBackslash) {
    const std::vector<EntryCase> cases = {
        {"C:\\tools\\Penrik.exe", "C:\\tools\\"},
        {"C:\\\x95\x5c\\Penrik.exe", "C:\\\x95\x5c\\"},
        {"Z:\\a\\b\\Penrik.exe", "Z:\\a\\b\\"},
        // no directory at all: the backslash is still added
        {"Penrik.exe", "\\"},
    };
    for (const EntryCase& c : cases) EXPECT_EQ(c.name, recorder::RecorderDirOf(c.path)) << c.path;
}

TEST(PlaceButtons, SharesTheSpareWidthInThirds) {
    struct Case {
        int panel, window, quit, stop;
    };
    const std::vector<Case> cases = {
        {117, 125, -1, 60},  // narrower than the buttons: division truncates toward zero
        {300, 308, 60, 182},
        {120, 120, 0, 60},
    };
    for (const Case& c : cases) {
        const recorder::ButtonLefts lefts = recorder::PlaceButtons(c.panel, c.window, 60, 60);
        EXPECT_EQ(c.quit, lefts.quit) << c.panel;
        EXPECT_EQ(c.stop, lefts.stop) << c.panel;
    }
}

}  // namespace
