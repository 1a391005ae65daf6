// Measuring, cutting, searching, trimming, case conversion and padding of texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AnsiUpperCase.h"
#include "Bytes.h"
#include "JString.h"

using namespace jstr;

TEST(JLength, CountsCharactersUpToTheFirstNul) {
    struct Case {
        std::string text;
        int length;
    };
    const std::vector<Case> cases = {
        {"", 0},
        {"abc", 3},
        {"あいう", 3},
        {"aあb", 3},
        {"ｱｲｳ", 3},
        {"表\\", 2},
        {"ab\x83", 3},
        {Bytes("あ\0いう"), 1},
        {Bytes("\0abc"), 0},
        // Long texts: runs of single-byte characters are counted eight bytes at a time.
        {"abcdefghあijklmnopq", 18},
        {"abcdefgあhijklmnopq", 18},
        {"abcdefghijklmnop\x83", 17},
        {Bytes("abcdefghi\0jk"), 9},
    };
    for (const Case& c : cases) EXPECT_EQ(JLength(c.text), c.length) << c.text;
}

TEST(JCopy, TakesCharactersFromAStartPosition) {
    struct Case {
        std::string text;
        int start;
        int count;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"あいう", 2, 1, "い"},
        {"あいう", 1, 3, "あいう"},
        {"あいう", 0, 1, "あ"},  // start 0 counts as 1
        {"あいう", -1, 1, ""},
        {"あいう", 4, 1, ""},  // beyond the last character
        {"あいう", 9, 1, ""},
        {"あいう", 2, 10, "いう"},  // count beyond the end
        {"あいう", 2, 0, ""},
        {"あいう", 2, -3, ""},
        {"", 1, 1, ""},
        {"a表b", 2, 1, "表"},
        {"ab\x83", 3, 1, "\x83"},
        {Bytes("ab\0cd"), 2, 5, "b"},
        {Bytes("ab\0cd"), 3, 1, ""},
        {Bytes("あいう\0え"), 2, 1, "い"},  // the NUL lies past the part
        {Bytes("あいう\0え"), 4, 1, ""},
        // Long texts: runs of single-byte characters are stepped eight at a time.
        {"abcdefghijklmnopqrstuvwxyz", 11, 3, "klm"},
        {"abcdefghijあいうklmnopqrs", 11, 10, "あいうklmnopq"},
        {"abcdefghijklmnopq", 16, 5, "pq"},
        {"abcdefghijklmnop\x83", 17, 1, "\x83"},
        {"abc", 3, 5, "c"},
        {"abc", 4, 1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JCopy(c.text, c.start, c.count), c.expected)
            << c.text << " from " << c.start << " for " << c.count;
        if (JLength(c.text) == static_cast<int>(c.text.size())) {  // known to be single bytes
            EXPECT_EQ(JCopyView(c.text, c.start, c.count, JTextKind::kSingleBytes), c.expected)
                << c.text << " from " << c.start << " for " << c.count;
        }
    }
}

// Each mark is where stepping that many characters from the start comes to rest, while it is
// within the text (up to a NUL); marks made in steps are the marks made at once.
TEST(JExtendCharMarks, MarkEveryStrideCharacters) {
    struct Case {
        std::string text;
        int stride;
        std::vector<std::int32_t> marks;
    };
    const std::vector<Case> cases = {
        {"", 2, {}},
        {"あいうえお", 2, {4, 8}},
        {"abあい", 2, {2}},  // the fourth character would begin at the end
        {"abcdefghijklmnopqrstu", 8, {8, 16}},
        {"aあbいcう", 3, {4}},
        {Bytes("abcd\0ef"), 2, {2}},  // the text ends at its NUL
        {"ab\x83", 2, {2}},           // a lone lead byte at the end is a character of its own
        {"a\x83", 1, {1}},
    };
    for (const Case& c : cases) {
        std::vector<std::int32_t> atOnce;
        JExtendCharMarks(c.text, c.stride, 100, atOnce);
        EXPECT_EQ(atOnce, c.marks) << c.text << " every " << c.stride;
        std::vector<std::int32_t> inSteps;
        for (std::size_t count = 0; count <= c.marks.size() + 1; ++count) {
            JExtendCharMarks(c.text, c.stride, count, inSteps);
            EXPECT_EQ(inSteps.size(), std::min(count, c.marks.size())) << c.text << " to " << count;
        }
        EXPECT_EQ(inSteps, c.marks) << c.text << " every " << c.stride << " in steps";
    }
}

TEST(JPos, FindsOnlyAtCharacterBoundaries) {
    struct Case {
        std::string needle;
        std::string text;
        int position;
    };
    const std::vector<Case> cases = {
        {"A", "ア", 0},  // a byte search would find the trail byte
        {"い", "あいう", 2},
        {"う", "あいう", 3},
        {"いう", "あいう", 2},
        {"え", "あいう", 0},
        {"", "abc", 0},
        {"a", "", 0},
        {"\\", "表", 0},
        {"\\", "表\\", 2},
        {"c", "abc", 3},
        {"ab", "aab", 2},
        {"aab", "aaab", 2},  // a candidate failing on its last byte
        {"abc", "abc", 1},
        {"abcd", "abc", 0},  // longer than the text
        {"ｲ", "ｱｲ", 2},
        {"c", Bytes("ab\0c"), 0},
        {Bytes("c\0x"), "abc", 3},  // the needle too ends at its NUL
        // Long texts: eight single-byte characters without the first byte are passed at once.
        {"j", "abcdefghijklmnop", 10},
        {"ab", "xxxxxxxxxxab", 11},
        {"A", "abcdefgアxyz", 0},
        {"A", "abcdefghijklmnoアA", 17},
        {"z", Bytes("abcdefghi\0z"), 0},
        {"Aア", "abcdefghアAア", 10},
        {"ア", "ｱｱｱｱｱｱｱｱｱｱア", 11},
        {"jop", "abcjojopq", 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JPos(c.needle, c.text), c.position) << c.needle;
        if (JLength(c.text) == static_cast<int>(c.text.size())) {  // known to be single bytes
            EXPECT_EQ(JPos(c.needle, c.text, JTextKind::kSingleBytes), c.position)
                << c.needle << " in " << c.text;
        }
    }
}

TEST(JTrim, DropsBlanksAtTheChosenEnds) {
    struct Case {
        std::string text;
        std::string both;
        std::string left;
        std::string right;
    };
    const std::vector<Case> cases = {
        {"　\t a b\t　 ", "a b", "a b\t　 ", "　\t a b"},
        {"　あ　い　", "あ　い", "あ　い　", "　あ　い"},
        {"abc", "abc", "abc", "abc"},
        {"", "", "", ""},
        {" \t　", "", "", ""},
        {"\x7F"
         "a\x01",
         "a", "a\x01",
         "\x7F"
         "a"},
        {"表 ", "表", "表 ", "表"},
        {"\x81", "\x81", "\x81", "\x81"},  // a lone lead byte is not a full-width space
        {Bytes(" a \0 b"), "a", "a ", " a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JTrim(c.text), c.both);
        EXPECT_EQ(JTrimLeft(c.text), c.left);
        EXPECT_EQ(JTrimRight(c.text), c.right);
    }
}

TEST(JCaseConversion, ChangesSingleByteLettersOnly) {
    struct Case {
        std::string text;
        std::string upper;
        std::string lower;
    };
    const std::vector<Case> cases = {
        {"aｂc", "AｂC", "aｂc"},
        {"AｂC", "AｂC", "aｂc"},
        {"Ａｂ", "Ａｂ", "Ａｂ"},  // full-width letters keep their case
        {"アa", "アA", "アa"},     // trail byte 0x41 of ア stays
        {"ｱb1!", "ｱB1!", "ｱb1!"},
        {"x\x83", "X\x83", "x\x83"},
        {"", "", ""},
        {Bytes("a\0b"), "A", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JUpperCase(c.text), c.upper);
        EXPECT_EQ(JLowerCase(c.text), c.lower);
    }
}

TEST(JCharCode, GivesTheFirstCharactersCode) {
    struct Case {
        std::string text;
        int code;
    };
    const std::vector<Case> cases = {
        {"", 0}, {"A", 65}, {"あい", 0x82A0}, {"表", 0x955C}, {"ｱ", 0xB1}, {"\x83", 0x83},
    };
    for (const Case& c : cases) EXPECT_EQ(JCharCode(c.text), c.code) << c.text;
}

TEST(JPadRight, CutsOrPadsToAWidthInCharacters) {
    struct Case {
        std::string text;
        int width;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"あいう", 2, "あい"}, {"あ", 3, "あ  "}, {"", 2, "  "},
        {"abc", 3, "abc"},     {"abc", 0, ""},    {"abc", -1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(JPadRight(c.text, c.width), c.expected) << c.text;
}

TEST(JRightStr, TakesTheLastCharactersOrPadsOnTheLeft) {
    struct Case {
        std::string text;
        int width;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"c:\\dir\\表", 1, "表"},  // not the backslash that is its trail byte
        {"c:\\dir\\", 1, "\\"},
        {"あいう", 2, "いう"},
        {"あいう", 3, "あいう"},
        {"あ", 3, "  あ"},
        {"", 1, " "},
        {"abc", 0, ""},
        {"abc", -2, ""},
        {Bytes("ab\0c"), 3, " ab"},
    };
    for (const Case& c : cases) EXPECT_EQ(JRightStr(c.text, c.width), c.expected) << c.text;
}

TEST(JRepeat, RepeatsTheText) {
    struct Case {
        std::string text;
        int count;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"ab", 3, "ababab"}, {"表", 2, "表表"}, {"ab", 0, ""},
        {"ab", -1, ""},      {"", 5, ""},       {Bytes("a\0b"), 2, "aa"},
    };
    for (const Case& c : cases) EXPECT_EQ(JRepeat(c.text, c.count), c.expected) << c.text;
}

TEST(AnsiUpperCase, MapsAsciiAndDoubleByteLettersOnly) {
    EXPECT_EQ("ABC[SHIFT++]1;", AnsiUpperCase("abc[Shift++]1;"));
    EXPECT_EQ("ＡＺ", AnsiUpperCase("ａｚ"));
    EXPECT_EQ("ΑΩ", AnsiUpperCase("αω"));
    EXPECT_EQ("АЁНОЯ", AnsiUpperCase("аёноя"));
    // kana, kanji and half-width kana stay; a trail byte in the letter range is no letter
    EXPECT_EQ("あ表ｱソヂ", AnsiUpperCase("あ表ｱソヂ"));
}
