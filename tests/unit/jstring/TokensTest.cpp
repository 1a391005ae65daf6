// Cutting tokens at a separator and replacing occurrences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Bytes.h"
#include "JString.h"

using namespace jstr;

TEST(JCutToken, SplitsAtTheFirstSeparator) {
    struct Case {
        std::string text;
        std::string separator;
        std::string token;
        std::string rest;
    };
    const std::vector<Case> cases = {
        {"a,b", ",", "a", "b"},
        {"abc", ",", "abc", ""},
        {",a", ",", "", "a"},
        {"a,", ",", "a", ""},
        {"a::b::c", "::", "a", "b::c"},
        {"表\\x", "\\", "表", "x"},  // the trail byte of 表 is no separator
        {"表", "\\", "表", ""},
        {"アAB", "A", "ア", "B"},
        {"abc", "", "abc", ""},
        {"", ",", "", ""},
        {"あ、い", "、", "あ", "い"},
        {Bytes("a\0,b"), ",", "a", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        EXPECT_EQ(JCutToken(text, c.separator), c.token);
        EXPECT_EQ(text, c.rest);
    }
}

// The string form and the cursor form give the same tokens.
TEST(JCutToken, RepeatedCallsGiveEveryToken) {
    struct Case {
        std::string text;
        std::vector<std::string> tokens;
    };
    const std::vector<Case> cases = {
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b"}},  // no final empty token
        {"表,ア,ｱ", {"表", "ア", "ｱ"}},
        {Bytes("a,b\0,c"), {"a", "b"}},  // the text ends at a NUL
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        std::vector<std::string> tokens;
        while (!text.empty()) tokens.push_back(JCutToken(text, ","));
        EXPECT_EQ(tokens, c.tokens);
        std::vector<std::string> cursorTokens;
        for (const char* rest = c.text.c_str(); *rest != '\0';) {
            cursorTokens.push_back(JCutToken(rest, ","));
        }
        EXPECT_EQ(cursorTokens, c.tokens);
    }
}

TEST(JReplaceAll, ReplacesNonOverlappingOccurrences) {
    struct Case {
        std::string text;
        std::string find;
        std::string replacement;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"aaa", "aa", "b", "ba"},
        {"abcabc", "b", "XY", "aXYcaXYc"},
        {"abc", "", "x", "abc"},
        {"", "a", "x", ""},
        {"abc", "b", "", "ac"},
        {"aa", "a", "aa", "aaaa"},  // the replacement is not searched again
        {"アA", "A", "B", "アB"},   // only the single A, not the trail byte of ア
        {"表\\表", "\\", "/", "表/表"},
        {"あいあい", "い", "う", "あうあう"},
        {"ｱｲ", "ｲ", "イ", "ｱイ"},
        {"表x", "\x95", "?", "?x"},  // a lone lead byte swallows the character it matched
        {Bytes("ab\0ab"), "b", "c", "ac"},
        {"ab", "b", Bytes("c\0d"), "ac"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JReplaceAll(c.text, c.find, c.replacement), c.expected)
            << c.text << " / " << c.find << " / " << c.replacement;
    }
}
