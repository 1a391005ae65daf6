// Shift-JIS <-> UTF-8 through our own code page 932 table.
#include <gtest/gtest.h>

#include "Encoding.h"

namespace {

using encoding::Cp932ToUtf8;
using encoding::EncodingError;
using encoding::Utf8ToCp932;

struct RoundTrip {
    const char* what;
    std::string sjis;
    std::string utf8;
};

// Both directions give back exactly these bytes.
const RoundTrip kRoundTrips[] = {
    {"ASCII with backslash and tilde", "a\\b~c", u8"a\\b~c"},
    {"kanji whose second byte is 0x5C", "\x95\x5C", u8"表"},
    {"half-width katakana", "\xB1\xB6\xDE", u8"ｱｶﾞ"},
    {"hiragana and full-width letters", "\x82\xA0\x82\x60", u8"あＡ"},
    {"wave dash as Windows maps it", "\x81\x60", u8"～"},
    {"full-width reverse solidus", "\x81\x5F", u8"＼"},
    {"NEC row 13 circled digit", "\x87\x40", u8"①"},
    {"NEC row 13 roman numeral", "\x87\x54", u8"Ⅰ"},
    {"IBM extension kanji", "\xFA\x5C", u8"纊"},
    {"IBM extension small roman numeral", "\xFA\x40", u8"ⅰ"},
    {"not sign from the JIS row", "\x81\xCA", u8"￢"},
    {"because sign from the JIS row", "\x81\xE6", u8"∵"},
    {"user-defined area", "\xF0\x40", u8"\uE000"},
    {"control bytes", "\r\n\t", "\r\n\t"},
    {"empty", "", ""},
};

TEST(EncodingTest, RoundTripsBothWays) {
    for (const auto& c : kRoundTrips) {
        EXPECT_EQ(Cp932ToUtf8(c.sjis), c.utf8) << c.what;
        EXPECT_EQ(Utf8ToCp932(c.utf8), c.sjis) << c.what;
    }
}

// Characters the code page holds twice decode alike and are written with one code, as glibc's
// CP932 writes them: NEC row 13 before IBM, IBM before the NEC-selected IBM rows.
TEST(EncodingTest, DuplicateCodesDecodeAlikeAndEncodeOneWay) {
    const struct {
        const char* sjis;
        const char* written;
    } cases[] = {
        {"\xED\x40", "\xFA\x5C"},  // 纊
        {"\xEE\xEF", "\xFA\x40"},  // ⅰ
        {"\xEE\xF9", "\x81\xCA"},  // ￢
        {"\xFA\x54", "\x81\xCA"},  // ￢
        {"\x87\x9A", "\x81\xE6"},  // ∵
        {"\xFA\x4A", "\x87\x54"},  // Ⅰ
        {"\x87\x90", "\x81\xE0"},  // ≒
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToCp932(Cp932ToUtf8(c.sjis)), c.written) << Cp932ToUtf8(c.sjis);
    }
}

TEST(EncodingTest, AcceptsYenOverlineAndEmDashOneWay) {
    EXPECT_EQ(Utf8ToCp932(u8"¥‾—"), "\x5C\x7E\x81\x5C");
    EXPECT_EQ(Cp932ToUtf8("\x81\x5C"), u8"―");
}

// Every character of the table comes back as the code it is written with.
TEST(EncodingTest, EveryDoubleByteCharacterSurvivesARoundTrip) {
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const std::string sjis{static_cast<char>(lead), static_cast<char>(trail)};
            const std::string utf8 = Cp932ToUtf8(sjis);
            if (!encoding::IsCp932LeadByte(static_cast<unsigned char>(lead)) ||
                utf8.find(u8"\uFFFD") != std::string::npos) {
                continue;
            }
            const std::string written = Utf8ToCp932(utf8);
            EXPECT_EQ(Cp932ToUtf8(written), utf8) << std::hex << lead << trail;
        }
    }
}

TEST(EncodingTest, ShowsBytesWithoutACharacterAsReplacement) {
    const struct {
        const char* what;
        std::string sjis;
        std::string utf8;
    } cases[] = {
        {"lone lead byte at the end", "a\x82", u8"a\uFFFD"},
        {"lead byte before a byte that cannot trail", "\x82\x20x", u8"\uFFFD x"},
        {"lead byte before DEL", std::string("\x82\x7F", 2), u8"\uFFFD\u007F"},
        {"unassigned double-byte code", "\x85\x40", u8"\uFFFD"},
        {"Microsoft's single-byte extras", "\x80\xA0\xFD", u8"\u0080\uF8F0\uF8F1"},
        {"embedded NUL", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(Cp932ToUtf8(c.sjis), c.utf8) << c.what;
}

TEST(EncodingTest, RejectsMalformedOrUnwritableUtf8) {
    const struct {
        const char* what;
        std::string utf8;
    } cases[] = {
        {"lone continuation byte", "a\x80"},
        {"truncated sequence", "\xE8\xA1"},
        {"overlong slash", "\xC0\xAF"},
        {"surrogate", "\xED\xA0\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80"},
        {"invalid first byte", "\xFF"},
        {"accented letter", u8"é"},
        {"emoji", u8"\U0001F600"},
    };
    for (const auto& c : cases) EXPECT_THROW(Utf8ToCp932(c.utf8), EncodingError) << c.what;
}

TEST(EncodingTest, ErrorNamesTheByteOffset) {
    try {
        Utf8ToCp932(u8"ab\u00E9");
        FAIL() << "no error";
    } catch (const EncodingError& error) {
        EXPECT_STREQ(error.what(),
                     "a character with no Shift-JIS form at byte 2 of the UTF-8 text");
    }
}

}  // namespace
