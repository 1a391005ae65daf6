// jstring's case-insensitive whole-text comparison.
#include <gtest/gtest.h>

#include <string>

#include "SameText.h"

namespace {

struct SameTextCase {
    std::string a;
    std::string b;
    bool same;
};

class SameTextTest : public ::testing::TestWithParam<SameTextCase> {};

TEST_P(SameTextTest, ComparesAsThePlatformDoes) {
    const SameTextCase& c = GetParam();
    EXPECT_EQ(jstr::JSameTextIgnoreCase(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(jstr::JSameTextIgnoreCase(c.b, c.a), c.same) << c.b << " / " << c.a;
}

INSTANTIATE_TEST_SUITE_P(
    SameText, SameTextTest,
    ::testing::Values(SameTextCase{"", "", true}, SameTextCase{"abc", "ABC", true},
                      SameTextCase{"abc", "abcd", false}, SameTextCase{"ａｂｃ", "ＡＢＣ", true},
                      SameTextCase{"Ａ", "A", false}, SameTextCase{"あ", "ア", false},
                      SameTextCase{"ア", "ｱ", false}, SameTextCase{"αβω", "ΑΒΩ", true},
                      SameTextCase{"ёя", "ЁЯ", true}, SameTextCase{"ⅰⅹ", "ⅠⅩ", true},
                      // Trail bytes are no letters: ア (83 41) differs from ャ (83 61).
                      SameTextCase{"\x83\x41", "\x83\x61", false}, SameTextCase{"[a]", "[A]", true},
                      SameTextCase{"@", "`", false},
                      // Characters the code page holds twice match their twins.
                      SameTextCase{"\xED\x40", "\xFA\x5C", true},
                      SameTextCase{"\x87\x90", "\x81\xE0", true},
                      SameTextCase{"\xEE\xEF", "\x87\x54", true},
                      // All bytes count, a NUL byte too.
                      SameTextCase{std::string("a\0b", 3), std::string("A\0B", 3), true},
                      SameTextCase{std::string("a\0b", 3), "a", false}));

}  // namespace
