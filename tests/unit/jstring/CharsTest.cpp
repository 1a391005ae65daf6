// Byte classification and character-level operations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Bytes.h"
#include "JString.h"

using namespace jstr;

TEST(JIsLeadByte, FollowsCodePage932Ranges) {
    struct Case {
        int byte;
        bool lead;
    };
    const std::vector<Case> cases = {
        {0x00, false}, {0x41, false}, {0x5C, false}, {0x7F, false}, {0x80, false},
        {0x81, true},  {0x9F, true},  {0xA0, false}, {0xA1, false}, {0xB1, false},
        {0xDF, false}, {0xE0, true},  {0xFC, true},  {0xFD, false}, {0xFF, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JIsLeadByte(static_cast<unsigned char>(c.byte)), c.lead) << std::hex << c.byte;
    }
}

TEST(JCaseByte, ChangesAsciiLettersOnly) {
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const bool lower = b >= 'a' && b <= 'z';
        const bool upper = b >= 'A' && b <= 'Z';
        EXPECT_EQ(JUpperByte(byte), lower ? static_cast<char>(b - 32) : byte) << b;
        EXPECT_EQ(JLowerByte(byte), upper ? static_cast<char>(b + 32) : byte) << b;
    }
}

TEST(JCharacter, ClassifiesTheCharacterAtAPosition) {
    struct Case {
        std::string text;
        bool lead;
        int code;
        bool blank;
    };
    const std::vector<Case> cases = {
        {"", false, 0, true},  // the end of a text is code 0
        {"A", false, 0x41, false},    {" ", false, 0x20, true},
        {"\t", false, 0x09, true},    {"\x01", false, 0x01, true},
        {"\x7F", false, 0x7F, true},  {"!", false, 0x21, false},
        {"ア", true, 0x8341, false},  {"表", true, 0x955C, false},
        {"　", true, 0x8140, true},    // full-width space
        {"、", true, 0x8141, false},   // its neighbour is not blank
        {"ｱ", false, 0xB1, false},     // half-width katakana is one byte
        {"\x83", false, 0x83, false},  // lead byte as the last byte
        {"\xFF", false, 0xFF, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JIsLeadChar(c.text.c_str()), c.lead);
        EXPECT_EQ(JCharCodeAt(c.text.c_str()), c.code);
        EXPECT_EQ(JIsBlankChar(c.text.c_str()), c.blank);
    }
}

TEST(JNextChar, StepsWholeCharactersAndStopsAtTheEnd) {
    const std::string text = "aア表ｱ\x83";
    const char* pos = text.c_str();
    for (int expected : {1, 2, 2, 1, 1, 0, 0}) EXPECT_EQ(JNextChar(pos), expected);
    EXPECT_EQ(pos, text.c_str() + text.size());
}

TEST(JNextChar, StopsAtAnEmbeddedNul) {
    const std::string text("a\0b", 3);
    const char* pos = text.c_str();
    EXPECT_EQ(JNextChar(pos), 1);
    EXPECT_EQ(JNextChar(pos), 0);
    EXPECT_EQ(pos, text.c_str() + 1);
}

TEST(JCopyChar, CopiesWholeCharactersOrSingleBytes) {
    struct Case {
        bool wholeChars;
        std::vector<int> steps;
        std::string copied;
    };
    const std::vector<Case> cases = {
        {true, {2, 1, 2, 0}, "表a\x83\x41"},
        {false, {1, 1, 1, 1, 1, 0}, "表a\x83\x41"},
    };
    for (const Case& c : cases) {
        const std::string source = "表aア";
        const char* src = source.c_str();
        std::string target = "x";
        for (int step : c.steps) EXPECT_EQ(JCopyChar(target, src, c.wholeChars), step);
        EXPECT_EQ(target, "x" + c.copied);
    }
}

TEST(JStartsWith, MatchesOnlyWholeCharacters) {
    struct Case {
        std::string text;
        std::string prefix;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"abc", "ab", true},    {"abc", "abc", true},  {"ab", "abc", false},
        {"abc", "abd", false},  {"abc", "", true},     {"", "", true},
        {"", "a", false},       {"ア", "A", false},    {"アイ", "ア", true},
        {"アイ", "アイ", true}, {"ア", "アイ", false}, {"表\\", "表", true},
        {"表", "\\", false},    {"aア", "aイ", false}, {"ｱｲ", "ｱ", true},
        {"\x83", "\x83", true},  // lone lead bytes on both sides
        {"Abc", "abc", false},   // case-sensitive
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JStartsWith(c.text.c_str(), c.prefix.c_str()), c.expected)
            << "text " << c.text << " prefix " << c.prefix;
    }
}

TEST(JCountBytes, CountsCharactersAndTheirBytes) {
    struct Case {
        std::string text;
        int maxChars;
        int chars;
        int bytes;
    };
    const std::vector<Case> cases = {
        {"あいう", 0, 3, 6}, {"あいう", 2, 2, 4}, {"aあ", 5, 2, 3},  {"", 0, 0, 0},
        {"a\x83", 0, 2, 2},  {"ｱｲｳ", 0, 3, 3},    {"abc", -1, 3, 3}, {Bytes("ab\0cd"), 0, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const JCharCount count = JCountBytes(c.text.c_str(), c.maxChars);
        EXPECT_EQ(count.chars, c.chars);
        EXPECT_EQ(count.bytes, c.bytes);
    }
}
