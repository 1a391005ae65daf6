// Texts joined in one piece know their character count when their parts tell it; the count
// must always be what counting the joined bytes gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JString.h"
#include "Text.h"

namespace lisp_test {
namespace {

std::string Bytes(const char* bytes, std::size_t size) {
    return std::string(bytes, size);
}

TEST(TextJoined, CountsCharactersAsTheJoinedBytesDo) {
    struct Case {
        std::vector<std::string> parts;
        int chars;
    };
    const std::string twenty(20, 'a');
    const std::vector<Case> cases = {
        {{"abc", "def"}, 6},
        {{"ab\x83", "A"}, 3},  // the lead byte ending a part pairs with the next part
        {{"ab\x83"}, 3},
        {{"x\x83", "\x83", "A"}, 3},
        {{"ア", "b"}, 2},
        {{Bytes("a\0b", 3), "c"}, 1},
        {{"", "x", ""}, 1},
        {{twenty, "xyz"}, 23},
        {{"xyz", twenty, "ア"}, 24},
    };
    for (const Case& c : cases) {
        std::vector<lisp::Text> parts(c.parts.begin(), c.parts.end());
        parts.front().Chars();  // a count already known is taken over
        const lisp::Text joined = lisp::Text::Joined(parts.data(), parts.size());
        EXPECT_EQ(joined.Chars(), c.chars) << joined.view();
        EXPECT_EQ(joined.Chars(), jstr::JLength(joined.c_str())) << joined.view();
    }
}

// A part of a text takes over the knowledge that its characters are bytes, never more.
TEST(TextPart, CountsCharactersAsItsBytesDo) {
    struct Case {
        std::string whole;
        std::size_t from;
        std::size_t size;
        int chars;
        bool charsAreBytes;
    };
    const std::string long300(300, 'a');
    const std::vector<Case> cases = {
        {"abcdef", 1, 3, 3, true},
        {"abcdef", 0, 6, 6, true},
        {"aアb", 0, 2, 2, false},  // a part may end inside a character: counted as it stands
        {"aアb", 1, 2, 1, false},
        {"ab\x83", 1, 2, 2, true},  // a lone lead byte at the end is one character
        {Bytes("a\0b", 3), 0, 3, 1, false},
        {long300, 10, 100, 100, false},  // a long text tells only once counted
    };
    for (const Case& c : cases) {
        const lisp::Text whole(c.whole);
        const lisp::Text part = whole.Part(whole.view().substr(c.from, c.size));
        EXPECT_EQ(whole.CharsAreBytes(), c.charsAreBytes) << c.whole;
        EXPECT_EQ(part.Chars(), c.chars) << part.view();
        EXPECT_EQ(part.Chars(), jstr::JLength(part.c_str())) << part.view();
    }
    const lisp::Text counted(long300);
    EXPECT_EQ(counted.Chars(), 300);
    EXPECT_TRUE(counted.CharsAreBytes());
}

// No text passes the maximum length, however it is made; the size never wraps.
TEST(TextLimitTest, NoTextPassesTheMaximumLength) {
    const std::string largest(lisp::kMaxTextLength, 'a');
    const lisp::Text text(largest);
    EXPECT_EQ(text.size(), lisp::kMaxTextLength);
    EXPECT_THROW(lisp::Text(largest + "b"), lisp::TextTooLong);
    const lisp::Text parts[] = {text, lisp::Text("b")};
    EXPECT_THROW(lisp::Text::Joined(parts, 2), lisp::TextTooLong);
    const lisp::Text halves[] = {lisp::Text(largest.substr(0, 10)), lisp::Text(largest.substr(10))};
    EXPECT_EQ(lisp::Text::Joined(halves, 2).size(), lisp::kMaxTextLength);
}

}  // namespace
}  // namespace lisp_test
