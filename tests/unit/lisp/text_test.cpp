// Texts joined in one piece know their character count when their parts tell it; the count
// must always be what counting the joined bytes gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Text.h"
#include "jString.h"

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

}  // namespace
}  // namespace lisp_test
