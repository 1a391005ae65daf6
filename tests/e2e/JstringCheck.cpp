// Checks, under the Japanese ANSI code page (932) of Wine or Windows, that the portable jstring
// classification, character walk and case mapping agree with the platform's code-page services:
// IsDBCSLeadByte, CharNextA, CharUpperA and CharLowerA. Prints every disagreement and a summary;
// the exit status is the number of disagreements (capped), 0 when all agree.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "HexBytes.h"
#include "JString.h"

namespace {

class Report {
  public:
    void Check(bool agrees, const std::string& what) {
        ++checks_;
        if (agrees) return;
        ++disagreements_;
        std::printf("DISAGREE %s\n", what.c_str());
    }
    int Finish() const {
        std::printf("jstring_check: %d checks, %d disagreements\n", checks_, disagreements_);
        return disagreements_ > 100 ? 100 : disagreements_;
    }

  private:
    int checks_ = 0;
    int disagreements_ = 0;
};

std::string ByteText(int byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

using CaseMapper = LPSTR(WINAPI*)(LPSTR);

// The platform's mapping of one single-byte character, given as a one-character text.
char PlatformByte(CaseMapper mapper, char byte) {
    char text[2] = {byte, '\0'};
    mapper(text);
    return text[0];
}

// What the platform does to a text character by character: boundaries from IsDBCSLeadByte,
// single-byte characters through CharUpperA/CharLowerA, double-byte characters copied.
std::string PlatformCase(CaseMapper mapper, const std::string& text) {
    std::string out;
    for (const char* pos = text.c_str(); *pos != '\0';) {
        const bool doubleByte = IsDBCSLeadByte(static_cast<BYTE>(*pos)) && pos[1] != '\0';
        out += doubleByte ? std::string(pos, 2) : std::string(1, PlatformByte(mapper, *pos));
        pos += doubleByte ? 2 : 1;
    }
    return out;
}

std::vector<int> PlatformBoundaries(const std::string& text) {
    std::vector<int> offsets;
    for (const char* pos = text.c_str(); *pos != '\0'; pos = CharNextA(pos)) {
        offsets.push_back(static_cast<int>(pos - text.c_str()));
    }
    return offsets;
}

std::vector<int> JstringBoundaries(const std::string& text) {
    std::vector<int> offsets;
    const char* pos = text.c_str();
    do {
        if (*pos != '\0') offsets.push_back(static_cast<int>(pos - text.c_str()));
    } while (jstr::JNextChar(pos) != 0);
    return offsets;
}

void CheckCodePage(Report& report) {
    const UINT acp = GetACP();
    std::printf("GetACP=%u\n", acp);
    report.Check(acp == 932, "the ANSI code page is " + std::to_string(acp) + ", not 932");
}

void CheckAllBytes(Report& report) {
    for (int value = 0; value < 256; ++value) {
        const unsigned char byte = static_cast<unsigned char>(value);
        const char c = static_cast<char>(byte);
        report.Check(jstr::JIsLeadByte(byte) == (IsDBCSLeadByte(byte) != FALSE),
                     "JIsLeadByte(" + ByteText(value) + ") differs from IsDBCSLeadByte");
        const char upper = PlatformByte(CharUpperA, c);
        report.Check(jstr::JUpperByte(c) == upper,
                     "JUpperByte(" + ByteText(value) + ") gives " +
                         ByteText(static_cast<unsigned char>(jstr::JUpperByte(c))) +
                         ", CharUpperA " + ByteText(static_cast<unsigned char>(upper)));
        const char lower = PlatformByte(CharLowerA, c);
        report.Check(jstr::JLowerByte(c) == lower,
                     "JLowerByte(" + ByteText(value) + ") gives " +
                         ByteText(static_cast<unsigned char>(jstr::JLowerByte(c))) +
                         ", CharLowerA " + ByteText(static_cast<unsigned char>(lower)));
    }
}

struct MixedText {
    const char* label;
    std::string text;
    std::string upper;  // what both jstring and the platform must give
    std::string lower;
};

// Narrow literals are Shift-JIS bytes. Trail bytes that look like ASCII letters or the backslash
// (テ 83 65, ス 83 58, ト 83 67, ア 83 41, 表 95 5C, ソ 83 5C) must survive both directions.
const std::vector<MixedText>& MixedTexts() {
    static const std::vector<MixedText> texts = {
        {"ASCII", "abcXYZ 09 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~",
         "ABCXYZ 09 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~",
         "abcxyz 09 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"},
        {"ASCII around a full-width letter", "aｂc", "AｂC", "aｂc"},
        {"full-width letters keep their case", "ａｂｃＡＢＣｚＺ", "ａｂｃＡＢＣｚＺ",
         "ａｂｃＡＢＣｚＺ"},
        {"Greek and Cyrillic keep their case", "ΑΒαβ Жж", "ΑΒαβ Жж", "ΑΒαβ Жж"},
        {"katakana with letter trail bytes", "テストtestアイ", "テストTESTアイ", "テストtestアイ"},
        {"hiragana and kanji", "ひらがな漢字Kanji", "ひらがな漢字KANJI", "ひらがな漢字kanji"},
        {"kanji and kana with trail byte 0x5C", "a表\\ソb能", "A表\\ソB能", "a表\\ソb能"},
        {"half-width katakana", "ｱｲｳｶﾞﾊﾟ xyz", "ｱｲｳｶﾞﾊﾟ XYZ", "ｱｲｳｶﾞﾊﾟ xyz"},
        {"full-width space and symbols", "a　＼￥b", "A　＼￥B", "a　＼￥b"},
        {"lead byte as the last byte", "ab\x82", "AB\x82", "ab\x82"},
        {"lead byte with a space as its trail byte", "\x81 ab", "\x81 AB", "\x81 ab"},
        {"text ends in the middle at a NUL", std::string("ab\0cd", 5), "AB", "ab"},
        {"empty text", "", "", ""},
    };
    return texts;
}

void CheckMixedText(Report& report, const MixedText& item) {
    const std::string where =
        std::string(" on \"") + item.label + "\" [" + e2e::ReportHex(item.text) + "]";
    struct Direction {
        const char* name;
        std::string (*jstring)(const std::string&);
        CaseMapper platform;
        const std::string& expected;
    };
    const Direction directions[] = {
        {"JUpperCase", jstr::JUpperCase, CharUpperA, item.upper},
        {"JLowerCase", jstr::JLowerCase, CharLowerA, item.lower},
    };
    for (const Direction& d : directions) {
        const std::string ours = d.jstring(item.text);
        const std::string platform = PlatformCase(d.platform, item.text);
        report.Check(ours == platform, std::string(d.name) + where + " gives [" +
                                           e2e::ReportHex(ours) + "], the platform [" +
                                           e2e::ReportHex(platform) + "]");
        report.Check(platform == d.expected, std::string(d.name) + where +
                                                 ": the platform gives [" +
                                                 e2e::ReportHex(platform) + "], expected [" +
                                                 e2e::ReportHex(d.expected) + "]");
    }
    report.Check(JstringBoundaries(item.text) == PlatformBoundaries(item.text),
                 "JNextChar and CharNextA walk differently" + where);
}

}  // namespace

int main() {
    Report report;
    CheckCodePage(report);
    CheckAllBytes(report);
    for (const MixedText& item : MixedTexts()) CheckMixedText(report, item);
    return report.Finish();
}
