// Memo lines and file-dialog filter lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextLines.h"

using gui::FilterList;
using gui::JoinLines;
using gui::LineToAppend;
using gui::SplitLines;

using Lines = std::vector<std::string>;

TEST(SplitLines, CutsAtCrLfOnly) {
    struct Case {
        std::string text;
        Lines lines;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\nb\rc", {"a\nb\rc"}},
        {"\x93\xfa\x96\x7b\r\n\x95\x5c", {"\x93\xfa\x96\x7b", "\x95\x5c"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

TEST(JoinLines, PutsCrLfBetweenLines) {
    EXPECT_EQ(JoinLines({}), "");
    EXPECT_EQ(JoinLines({"a"}), "a");
    EXPECT_EQ(JoinLines({"a", "", "b"}), "a\r\n\r\nb");
    EXPECT_EQ(SplitLines(JoinLines({"x", "y"})), (Lines{"x", "y"}));
}

TEST(LineToAppend, StartsANewLineOnlyWhenNeeded) {
    EXPECT_EQ(LineToAppend("", "a"), "a");
    EXPECT_EQ(LineToAppend("x", "a"), "\r\na");
    EXPECT_EQ(LineToAppend("x\r\n", "a"), "a");
    EXPECT_EQ(LineToAppend("x\n", "a"), "\r\na");
    EXPECT_EQ(LineToAppend("x", ""), "\r\n");
    std::string memo;
    for (const char* line : {"one", "two", "three"}) memo += LineToAppend(memo, line);
    EXPECT_EQ(SplitLines(memo), (Lines{"one", "two", "three"}));
}

TEST(FilterList, EndsEachPartAndTheList) {
    const std::vector<char> list = FilterList("Lisp (*.l)|*.l|All|*.*");
    const char bytes[] = "Lisp (*.l)\0*.l\0All\0*.*\0";  // the literal adds the final NUL
    const std::string expected(bytes, sizeof bytes);
    EXPECT_EQ(std::string(list.begin(), list.end()), expected);
    const std::vector<char> empty = FilterList("");
    EXPECT_EQ(std::string(empty.begin(), empty.end()), std::string("\0\0", 2));
}
