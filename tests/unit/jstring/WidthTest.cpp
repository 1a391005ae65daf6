// jstring's width conversion: the pairs both ways, the voiced marks, the characters that
// convert one way only, and those that stay.
#include <gtest/gtest.h>

#include "Width.h"

namespace {

struct WidthCase {
    const char* text;
    const char* half;  // zenkaku-to-hankaku
    const char* full;  // hankaku-to-zenkaku
};

class WidthConvertTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(WidthConvertTest, ConvertsBothWays) {
    const WidthCase& c = GetParam();
    EXPECT_EQ(jstr::WidthConvert(c.text, jstr::Width::kHalf), c.half) << c.text;
    EXPECT_EQ(jstr::WidthConvert(c.text, jstr::Width::kFull), c.full) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Width, WidthConvertTest,
    ::testing::Values(
        WidthCase{"", "", ""}, WidthCase{"Az09 !~", "Az09 !~", "Ａｚ０９　！～"},
        WidthCase{"Ａｚ０９　！～", "Az09 !~", "Ａｚ０９　！～"}, WidthCase{"\"'", "\"'", "＂＇"},
        WidthCase{"ｱｲｳｧｯｰ｡｢｣､･", "ｱｲｳｧｯｰ｡｢｣､･", "アイウァッー。「」、・"},
        WidthCase{"アイウァッー。「」、・", "ｱｲｳｧｯｰ｡｢｣､･", "アイウァッー。「」、・"},
        WidthCase{"ｶﾞｷﾞﾊﾞﾊﾟﾎﾟｳﾞ", "ｶﾞｷﾞﾊﾞﾊﾟﾎﾟｳﾞ", "ガギバパポヴ"},
        WidthCase{"ガギバパポヴ", "ｶﾞｷﾞﾊﾞﾊﾟﾎﾟｳﾞ", "ガギバパポヴ"},
        // A mark that makes no voiced katakana stays a character of its own.
        WidthCase{"ｱﾞﾏﾟﾞ", "ｱﾞﾏﾟﾞ", "ア゛マ゜゛"}, WidthCase{"゛゜", "ﾞﾟ", "゛゜"},
        // One way only: quotation marks, the yen sign, the broken bar, the iteration mark.
        WidthCase{"‘’“”￥￤ヾ", "''\"\"\\|ヽﾞ", "‘’“”￥￤ヾ"},
        // Kanji, hiragana, katakana without a half-width form and the backslash stay.
        WidthCase{"漢字ひらがなヵヶヮ＼\\", "漢字ひらがなヵヶヮ＼\\", "漢字ひらがなヵヶヮ＼\\"},
        // Characters held twice in the code page come back as the platform's code.
        WidthCase{"\xED\x40\xFA\x4A\x87\x90", "\xFA\x5C\x87\x54\x81\xE0",
                  "\xFA\x5C\x87\x54\x81\xE0"},
        // The text ends at its first NUL byte; a lone lead byte at the end stays.
        WidthCase{"A\0B", "A", "Ａ"}, WidthCase{"A\x82", "A\x82", "Ａ\x82"}));

}  // namespace
