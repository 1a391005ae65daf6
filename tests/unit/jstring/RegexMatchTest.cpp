// The regular-expression engine side by side with the standard library's AWK grammar, which
// string-match-reg used before: same matches, same faults, same reasons.
#include <gtest/gtest.h>

#include <bitset>
#include <regex>

#include "JString.h"
#include "RegexCache.h"
#include "RegexCompiler.h"
#include "RegexMatch.h"

namespace jstring_test {
namespace {

using jstr::FindRegexMatch;
using jstr::RegexError;

// The standard library's answer: a byte offset, nullopt, or its reason for refusing the pattern.
struct LibraryAnswer {
    std::optional<std::size_t> offset;
    std::string error;
};

std::wstring Decode(const std::string& text, std::vector<std::size_t>* offsets = nullptr) {
    std::wstring chars;
    const char* start = text.c_str();
    for (const char* pos = start; *pos != '\0'; jstr::JNextChar(pos)) {
        chars += static_cast<wchar_t>(jstr::JCharCodeAt(pos));
        if (offsets) offsets->push_back(static_cast<std::size_t>(pos - start));
    }
    return chars;
}

LibraryAnswer AskLibrary(const std::string& pattern, const std::string& text) {
    try {
        const std::wregex expression(
            Decode(pattern), std::regex_constants::awk | std::regex_constants::__polynomial);
        std::vector<std::size_t> offsets;
        const std::wstring subject = Decode(text, &offsets);
        std::wsmatch match;
        if (!std::regex_search(subject, match, expression)) return {};
        offsets.push_back(text.size());
        return {offsets[static_cast<std::size_t>(match.position(0))], ""};
    } catch (const std::regex_error& error) {
        return {std::nullopt, error.what()};
    }
}

LibraryAnswer AskEngine(const std::string& pattern, const std::string& text) {
    try {
        return {FindRegexMatch(pattern, text), ""};
    } catch (const RegexError& error) {
        return {std::nullopt, error.what()};
    }
}

// The answers of one compiled program for each text, each text searched twice: a short text's
// first search moves attempts, the searches after it walk the states remembered so far.
std::vector<LibraryAnswer> AskProgram(const std::string& pattern,
                                      const std::vector<std::string>& texts, jstr::RegexPath path) {
    std::vector<LibraryAnswer> answers;
    try {
        const jstr::RegexProgram program = jstr::CompileRegex(pattern, path);
        for (const std::string& text : texts) {
            answers.push_back({FindRegexMatch(program, text), ""});
            answers.push_back({FindRegexMatch(program, text), ""});
        }
    } catch (const RegexError& error) {
        answers.assign(texts.size() * 2, {std::nullopt, error.what()});
    }
    return answers;
}

struct SideBySideCase {
    std::string pattern;
    std::vector<std::string> texts;
};

class RegexSideBySideTest : public ::testing::TestWithParam<SideBySideCase> {};

// Both paths: reach lists and remembered states, and the plain walk at every step.
TEST_P(RegexSideBySideTest, AgreesWithTheStandardLibrary) {
    const std::vector<std::string>& texts = GetParam().texts;
    for (const auto path : {jstr::RegexPath::kFast, jstr::RegexPath::kPlain}) {
        const std::vector<LibraryAnswer> answers = AskProgram(GetParam().pattern, texts, path);
        for (std::size_t at = 0; at < answers.size(); ++at) {
            const LibraryAnswer expected = AskLibrary(GetParam().pattern, texts[at / 2]);
            EXPECT_EQ(expected.offset, answers[at].offset)
                << GetParam().pattern << " on " << texts[at / 2];
            EXPECT_EQ(expected.error, answers[at].error) << GetParam().pattern;
        }
    }
}

const std::vector<std::string> kWords = {"", "a", "abc", "xxabcabc", "aab", "ba", "a\nb", "b-]"};

INSTANTIATE_TEST_SUITE_P(
    Matches, RegexSideBySideTest,
    ::testing::Values(
        // literals, anchors, any character
        SideBySideCase{"", kWords}, SideBySideCase{"abc", kWords}, SideBySideCase{"^a", kWords},
        SideBySideCase{"c$", kWords}, SideBySideCase{"^$", kWords}, SideBySideCase{"a^b", kWords},
        SideBySideCase{"b$c", kWords}, SideBySideCase{"a.c", kWords}, SideBySideCase{".", kWords},
        SideBySideCase{"a\\.", {"a.", "ab"}},
        // alternation and groups; the earliest start wins whichever branch matches first
        SideBySideCase{"b|abc", kWords}, SideBySideCase{"abcd|c", {"abcd", "abc"}},
        SideBySideCase{"(a|b)*c", kWords}, SideBySideCase{"(|a)b", kWords},
        SideBySideCase{"a|", kWords}, SideBySideCase{"()", kWords},
        SideBySideCase{"(^a|b)", kWords}, SideBySideCase{"((a)(b(c)))", kWords},
        // repetition, stacked repetition, empty loops
        SideBySideCase{"a*", kWords}, SideBySideCase{"a+b", kWords}, SideBySideCase{"ba?b", kWords},
        SideBySideCase{"a**", kWords}, SideBySideCase{"a+*b", kWords},
        SideBySideCase{"()*x", kWords}, SideBySideCase{"(a*)*b", kWords},
        SideBySideCase{"(a*)+$", kWords}, SideBySideCase{"a{2}", kWords},
        SideBySideCase{"a{0}b", kWords}, SideBySideCase{"a{1,}b", kWords},
        SideBySideCase{"(ab|c){1,2}$", kWords}, SideBySideCase{"a{2}{1}b", kWords},
        SideBySideCase{"a{01,02}", kWords}, SideBySideCase{"a?{2}b", kWords},
        SideBySideCase{"}", {"a}"}}, SideBySideCase{"]", {"a]"}},
        // bracket expressions
        SideBySideCase{"[bc]", kWords}, SideBySideCase{"[^a]", kWords},
        SideBySideCase{"[]a]", kWords}, SideBySideCase{"[^]a]", kWords},
        SideBySideCase{"[a-]", kWords}, SideBySideCase{"[-a]", kWords},
        SideBySideCase{"[--z]", kWords}, SideBySideCase{"[%--]", kWords},
        SideBySideCase{"[a-c-]", kWords}, SideBySideCase{"[]-a]", kWords},
        SideBySideCase{"[[:alpha:]]+", {"1-x", "--"}}, SideBySideCase{"[[:DIGIT:]]", {"a1"}},
        SideBySideCase{"[[:w:][:space:]]", {"-_", "- "}}, SideBySideCase{"[[:punct:]]", {"a-"}},
        SideBySideCase{"[[:xdigit:]]", {"xF"}}, SideBySideCase{"[[:cntrl:]]", {"a\tb"}},
        SideBySideCase{"[[=a=]]", {"xA", "xa"}}, SideBySideCase{"[[.hyphen.]]", {"a-"}},
        SideBySideCase{"[[.a.]-c]", {"xb"}}, SideBySideCase{"[[]", {"a["}},
        SideBySideCase{"[:a:]", {"x:"}}, SideBySideCase{"[.]", {"x."}},
        // escapes: literal specials, AWK letters, octal codes (up to three digits)
        SideBySideCase{"\\(\\)\\*\\+\\?\\{\\|\\^\\$\\[\\\\", {"x()*+?{|^$[\\"}},
        SideBySideCase{"\\t\\n\\\"\\/", {"\t\n\"/"}}, SideBySideCase{"\\101\\1234", {"AS4"}},
        SideBySideCase{"[\\t-\\r]", {"a\nb"}}, SideBySideCase{"[\\101]", {"xA"}},
        // double-byte characters are matched whole
        SideBySideCase{"い", {"あいう", "い"}}, SideBySideCase{"[あ-う]+", {"xxいう"}},
        SideBySideCase{".う", {"あいう"}}, SideBySideCase{"[^あ]", {"あい", "あ"}},
        SideBySideCase{"\\\\", {"ソ", "ソa\\b"}}, SideBySideCase{"[[:alpha:]]", {"あa"}}));

INSTANTIATE_TEST_SUITE_P(
    Faults, RegexSideBySideTest,
    ::testing::Values(
        SideBySideCase{"(a", {"a"}}, SideBySideCase{"a)", {"a"}}, SideBySideCase{"*a", {"a"}},
        SideBySideCase{"a|+b", {"a"}}, SideBySideCase{"^*", {"a"}}, SideBySideCase{"{", {"a"}},
        SideBySideCase{"a{", {"a"}}, SideBySideCase{"a{2", {"a"}}, SideBySideCase{"a{x}", {"a"}},
        SideBySideCase{"a{2,1}", {"a"}}, SideBySideCase{"a{,3}", {"a"}},
        SideBySideCase{"a{1,2,3}", {"a"}}, SideBySideCase{"a{2 }", {"a"}},
        SideBySideCase{"a{2,1}\\", {"a"}}, SideBySideCase{"\\", {"a"}},
        SideBySideCase{"\\d", {"a"}}, SideBySideCase{"\\]", {"a"}}, SideBySideCase{"\\8", {"a"}},
        SideBySideCase{"\\あ", {"a"}}, SideBySideCase{"[a", {"a"}}, SideBySideCase{"[]", {"a"}},
        SideBySideCase{"[^]", {"a"}}, SideBySideCase{"[a\\", {"a"}}, SideBySideCase{"[\\]]", {"a"}},
        SideBySideCase{"[z-a]", {"a"}}, SideBySideCase{"[z-a\\", {"a"}},
        SideBySideCase{"[a-c-e]", {"a"}}, SideBySideCase{"[a-", {"a"}},
        SideBySideCase{"[a-c-", {"a"}}, SideBySideCase{"[[:alpha:]-z]", {"a"}},
        SideBySideCase{"[a-[:alpha:]]", {"a"}}, SideBySideCase{"[a-[.c.]]", {"a"}},
        SideBySideCase{"[[", {"a"}}, SideBySideCase{"[[:foo:]]", {"a"}},
        SideBySideCase{"[[:alpha]", {"a"}}, SideBySideCase{"[[::p:]]", {"a"}},
        SideBySideCase{"[[.ab.]]", {"a"}}, SideBySideCase{"[[.-.]]", {"a"}},
        SideBySideCase{"[[.(..]]", {"a"}}, SideBySideCase{"[[=ab=]]", {"a"}},
        SideBySideCase{"[[=1=]]", {"a"}}, SideBySideCase{"[[:foo:][", {"a"}},
        SideBySideCase{"[[:alpha:]", {"a"}}));

// Faults of patterns the standard library accepts without bound.
TEST(RegexLimitsTest, CountsNestingAndSizeAreBounded) {
    const std::string tooDeep = std::string(jstr::kMaxGroupDepth + 1, '(') + "a" +
                                std::string(jstr::kMaxGroupDepth + 1, ')');
    const std::string deepest = tooDeep.substr(1, tooDeep.size() - 2);
    const struct {
        std::string pattern;
        std::string error;
    } cases[] = {
        {"x{1001}", "繰り返しの回数が大きすぎます"},
        {"x{2,1001}", "繰り返しの回数が大きすぎます"},
        {"x{2,99999999999999999999}", "繰り返しの回数が大きすぎます"},
        {"x{99999999999999999999,}", "繰り返しの回数が大きすぎます"},
        {"x{1000}", ""},
        {"(x{1000}){1000}", "正規表現が長すぎます"},
        {"((x{100}){100}){100}", "正規表現が長すぎます"},
        {tooDeep, "括弧の入れ子が深すぎます"},
        {deepest, ""},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(test.error, AskEngine(test.pattern, "x").error) << test.pattern;
    }
    EXPECT_EQ(0u, FindRegexMatch(deepest, "a"));
}

TEST(RegexSearchTest, LongTextsAreSearchedInOnePass) {
    const std::string text(100000, 'a');
    EXPECT_EQ(std::nullopt, FindRegexMatch("(a|b)*c", text));
    EXPECT_EQ(text.size() - 2, FindRegexMatch("ac", text.substr(1) + "c"));
    EXPECT_EQ(text.size() - 3, FindRegexMatch("a{3}$", text));
    EXPECT_EQ(0u, FindRegexMatch("a{1000}", text));
}

// A class tested by table and binary search holds exactly the characters listed, whatever
// their number, order and overlaps.
TEST(RegexClassTest, ManyDoubleByteCharactersAndRangesAreFoundExactly) {
    std::string listed;
    std::vector<std::pair<int, int>> expected;
    const auto add = [&](int low, int high) {
        const auto put = [&listed](int code) {
            if (code > 255) listed += static_cast<char>(code >> 8);
            listed += static_cast<char>(code & 0xFF);
        };
        put(low);
        if (high != low) {
            listed += '-';
            put(high);
        }
        expected.emplace_back(low, high);
    };
    for (int trail = 0x40; trail < 0xFC; trail += 2) add(0x8800 + trail, 0x8800 + trail);
    for (int lead = 0x89; lead < 0x9F; lead += 3) add(lead * 256 + 0x50, lead * 256 + 0x7E);
    add(0x8A60, 0x8B60);  // overlaps the ranges above
    add(0x9950, 0x9951);  // adjacent to the next
    add(0x9952, 0x9960);
    add('~', 0x82A0);  // from single bytes into double-byte codes
    add(0xB1, 0xB3);   // half-width katakana
    add('a', 'a');
    const jstr::RegexProgram program = jstr::CompileRegex("[" + listed + "]");
    const jstr::RegexProgram negated = jstr::CompileRegex("[^" + listed + "]");
    for (int code = 0; code < 0x10000; ++code) {
        bool inside = false;
        for (const auto& [low, high] : expected) inside = inside || (low <= code && code <= high);
        ASSERT_EQ(inside, program.classes[0].Matches(code)) << std::hex << code;
        ASSERT_EQ(!inside, negated.classes[0].Matches(code)) << std::hex << code;
    }
}

TEST(RegexSearchTest, ProgramSizeTimesTextIsBounded) {
    const jstr::RegexProgram program = jstr::CompileRegex("(.?.?.?.?.?.?.?.?.?){999}b");
    const std::size_t allowed = jstr::kMaxSearchWork / program.code.size() - 1;
    EXPECT_EQ(std::nullopt, FindRegexMatch(program, std::string(allowed / 1000, 'a')));
    try {
        FindRegexMatch(program, std::string(allowed + 1, 'a'));
        ADD_FAILURE() << "a search beyond the bound ran";
    } catch (const RegexError& error) {
        EXPECT_STREQ("正規表現と文字列の組み合わせが大きすぎます", error.what());
    }
}

// The caller's poll is called as the search goes, also over characters no match can begin
// with, and what it throws ends the search.
TEST(RegexSearchTest, ThePollIsCalledAsTheTextIsWalked) {
    const std::string text(100 * jstr::kPollInterval, 'a');
    for (const char* pattern : {"(a|b)*c", "c"}) {
        const jstr::RegexProgram program = jstr::CompileRegex(pattern);
        int polls = 0;
        EXPECT_EQ(std::nullopt, FindRegexMatch(program, text, [&polls] { ++polls; }));
        EXPECT_EQ(100, polls) << pattern;
        struct Stopped {};
        EXPECT_THROW(FindRegexMatch(program, text, [] { throw Stopped{}; }), Stopped);
    }
}

// A search started from another's poll (a macro run while the break key's question waits)
// works on lists of its own and leaves the outer search's attempts and states alone.
TEST(RegexSearchTest, ASearchInAPollLeavesTheOuterSearchIntact) {
    const jstr::RegexProgram outer = jstr::CompileRegex("(ab)+c");
    const jstr::RegexProgram inner = jstr::CompileRegex("b+a");
    const std::string text = std::string(jstr::kPollInterval + 1, 'x') + "ababc";
    std::optional<std::size_t> innerFound;
    const auto found =
        FindRegexMatch(outer, text, [&] { innerFound = FindRegexMatch(inner, "cbba"); });
    EXPECT_EQ(text.size() - 5, found);
    EXPECT_EQ(1u, innerFound);
}

// The states of some programs outgrow the table (a match of "a" eleven characters before the
// end), others tell too many characters apart to keep a table per state (160 kanji, each
// alone in its class): their searches go on moving attempts and find what the plain walk finds.
TEST(RegexStatesTest, ProgramsBeyondTheTableFindWhatThePlainWalkFinds) {
    std::vector<std::string> kanji;
    for (int lead = 0x89; lead < 0x8E; ++lead) {
        for (int trail = 0x40; trail < 0x80; trail += 2) {
            kanji.push_back({static_cast<char>(lead), static_cast<char>(trail)});
        }
    }
    std::string alternatives;
    for (const std::string& one : kanji) alternatives += (alternatives.empty() ? "" : "|") + one;
    const struct {
        std::string pattern;
        std::vector<std::string> letters;  // the texts: these at random, then the tail
        std::string tail;
    } cases[] = {
        {"a(a|b){11}c", {"a", "b"}, "c"},
        {"(" + alternatives + ")+x", {kanji[0], kanji[77], kanji[159], "\x89\x41", "a"}, "x"},
    };
    unsigned random = 12345;
    const auto textOf = [&random](const std::vector<std::string>& letters, std::size_t length) {
        std::string text;
        for (std::size_t at = 0; at < length; ++at) {
            random = random * 1103515245 + 12345;
            text += letters[(random >> 16) % letters.size()];
        }
        return text;
    };
    std::size_t found = 0;
    for (const auto& test : cases) {
        const jstr::RegexProgram fast = jstr::CompileRegex(test.pattern);
        const jstr::RegexProgram plain = jstr::CompileRegex(test.pattern, jstr::RegexPath::kPlain);
        for (const std::size_t length : {40, 41, 300, 301, 3000}) {
            const std::string text = textOf(test.letters, length) + test.tail;
            const auto expected = FindRegexMatch(plain, text);
            EXPECT_EQ(expected, FindRegexMatch(fast, text)) << test.pattern << " over " << length;
            found += expected.has_value();
        }
    }
    EXPECT_LE(3u, found);  // the texts are not all without a match
}

// Reach lists are kept while they stay short; a program whose every instruction reaches most of
// the others (optional pieces repeated) is walked instead. The first bytes a match can begin
// with are known either way.
TEST(RegexReachTest, ListsAreBoundedAndStartBytesAreExact) {
    EXPECT_FALSE(jstr::CompileRegex("[0-9]+:[0-9]+ (INFO|WARN)").reachBegin.empty());
    EXPECT_TRUE(jstr::CompileRegex("[0-9]+", jstr::RegexPath::kPlain).reachBegin.empty());
    EXPECT_TRUE(jstr::CompileRegex("(.?.?.?.?.?.?.?.?.?){999}b").reachBegin.empty());
    const auto bytes = [](std::string listed) {
        std::bitset<256> set;
        for (const char byte : listed) set.set(static_cast<unsigned char>(byte));
        return set;
    };
    const struct {
        const char* pattern;
        std::bitset<256> expected;
    } cases[] = {
        {"[0-9]+x", bytes("0123456789")},
        {"^2024|WARN", bytes("2W")},
        {"x*$y", bytes("xy")},
        {"い|ｱ", bytes("\x82\xB1")},
        {"[あ-ん]", bytes("\x82")},
        {"a|", std::bitset<256>().set()},
        {"[^a]b", std::bitset<256>().set()},
        {"(.)", std::bitset<256>().set()},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(test.expected, jstr::CompileRegex(test.pattern).startBytes) << test.pattern;
    }
}

TEST(RegexCacheTest, KeepsTheMostRecentlyUsedPrograms) {
    jstr::RegexCache cache;
    const auto first = cache.Program("a+");
    EXPECT_EQ(first, cache.Program("a+"));
    for (std::size_t i = 1; i < jstr::RegexCache::kCapacity; ++i) {
        cache.Program("b{" + std::to_string(i) + "}");
    }
    EXPECT_EQ(first, cache.Program("a+"));  // used again: now the newest
    cache.Program("c");                     // pushes out the oldest, b{1}
    EXPECT_EQ(first, cache.Program("a+"));
    const auto oldest = cache.Program("b{1}");
    EXPECT_NE(nullptr, oldest);
    EXPECT_EQ(0u, FindRegexMatch(*oldest, "b"));
    EXPECT_THROW(cache.Program("("), RegexError);
    EXPECT_THROW(cache.Program("("), RegexError);  // a fault is not kept
}

}  // namespace
}  // namespace jstring_test
