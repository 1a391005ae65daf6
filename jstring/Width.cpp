#include "Width.h"

#include <array>
#include <cstdint>

#include "Cp932Canonical.h"
#include "JString.h"

namespace jstr {

namespace {

struct WidthPair {
    std::uint16_t full;  // double-byte code
    const char* half;    // its half-width bytes
};

// Pairs converted both ways.
// clang-format off
constexpr WidthPair kPairs[] = {
    {0x8140, " "}, {0x8149, "!"}, {0xFA57, "\""}, {0x8194, "#"}, {0x8190, "$"},
    {0x8193, "%"}, {0x8195, "&"}, {0xFA56, "'"}, {0x8169, "("}, {0x816A, ")"},
    {0x8196, "*"}, {0x817B, "+"}, {0x8143, ","}, {0x817C, "-"}, {0x8144, "."},
    {0x815E, "/"}, {0x824F, "0"}, {0x8250, "1"}, {0x8251, "2"}, {0x8252, "3"},
    {0x8253, "4"}, {0x8254, "5"}, {0x8255, "6"}, {0x8256, "7"}, {0x8257, "8"},
    {0x8258, "9"}, {0x8146, ":"}, {0x8147, ";"}, {0x8183, "<"}, {0x8181, "="},
    {0x8184, ">"}, {0x8148, "?"}, {0x8197, "@"}, {0x8260, "A"}, {0x8261, "B"},
    {0x8262, "C"}, {0x8263, "D"}, {0x8264, "E"}, {0x8265, "F"}, {0x8266, "G"},
    {0x8267, "H"}, {0x8268, "I"}, {0x8269, "J"}, {0x826A, "K"}, {0x826B, "L"},
    {0x826C, "M"}, {0x826D, "N"}, {0x826E, "O"}, {0x826F, "P"}, {0x8270, "Q"},
    {0x8271, "R"}, {0x8272, "S"}, {0x8273, "T"}, {0x8274, "U"}, {0x8275, "V"},
    {0x8276, "W"}, {0x8277, "X"}, {0x8278, "Y"}, {0x8279, "Z"}, {0x816D, "["},
    {0x816E, "]"}, {0x814F, "^"}, {0x8151, "_"}, {0x814D, "`"}, {0x8281, "a"},
    {0x8282, "b"}, {0x8283, "c"}, {0x8284, "d"}, {0x8285, "e"}, {0x8286, "f"},
    {0x8287, "g"}, {0x8288, "h"}, {0x8289, "i"}, {0x828A, "j"}, {0x828B, "k"},
    {0x828C, "l"}, {0x828D, "m"}, {0x828E, "n"}, {0x828F, "o"}, {0x8290, "p"},
    {0x8291, "q"}, {0x8292, "r"}, {0x8293, "s"}, {0x8294, "t"}, {0x8295, "u"},
    {0x8296, "v"}, {0x8297, "w"}, {0x8298, "x"}, {0x8299, "y"}, {0x829A, "z"},
    {0x816F, "{"}, {0x8162, "|"}, {0x8170, "}"}, {0x8160, "~"}, {0x8142, "\xA1"},
    {0x8175, "\xA2"}, {0x8176, "\xA3"}, {0x8141, "\xA4"}, {0x8145, "\xA5"}, {0x8392, "\xA6"},
    {0x8340, "\xA7"}, {0x8342, "\xA8"}, {0x8344, "\xA9"}, {0x8346, "\xAA"}, {0x8348, "\xAB"},
    {0x8383, "\xAC"}, {0x8385, "\xAD"}, {0x8387, "\xAE"}, {0x8362, "\xAF"}, {0x815B, "\xB0"},
    {0x8341, "\xB1"}, {0x8343, "\xB2"}, {0x8345, "\xB3"}, {0x8347, "\xB4"}, {0x8349, "\xB5"},
    {0x834A, "\xB6"}, {0x834C, "\xB7"}, {0x834E, "\xB8"}, {0x8350, "\xB9"}, {0x8352, "\xBA"},
    {0x8354, "\xBB"}, {0x8356, "\xBC"}, {0x8358, "\xBD"}, {0x835A, "\xBE"}, {0x835C, "\xBF"},
    {0x835E, "\xC0"}, {0x8360, "\xC1"}, {0x8363, "\xC2"}, {0x8365, "\xC3"}, {0x8367, "\xC4"},
    {0x8369, "\xC5"}, {0x836A, "\xC6"}, {0x836B, "\xC7"}, {0x836C, "\xC8"}, {0x836D, "\xC9"},
    {0x836E, "\xCA"}, {0x8371, "\xCB"}, {0x8374, "\xCC"}, {0x8377, "\xCD"}, {0x837A, "\xCE"},
    {0x837D, "\xCF"}, {0x837E, "\xD0"}, {0x8380, "\xD1"}, {0x8381, "\xD2"}, {0x8382, "\xD3"},
    {0x8384, "\xD4"}, {0x8386, "\xD5"}, {0x8388, "\xD6"}, {0x8389, "\xD7"}, {0x838A, "\xD8"},
    {0x838B, "\xD9"}, {0x838C, "\xDA"}, {0x838D, "\xDB"}, {0x838F, "\xDC"}, {0x8393, "\xDD"},
    {0x814A, "\xDE"}, {0x814B, "\xDF"},
    // Voiced and semi-voiced katakana: the base character and the mark.
    {0x834B, "\xB6\xDE"}, {0x834D, "\xB7\xDE"}, {0x834F, "\xB8\xDE"}, {0x8351, "\xB9\xDE"},
    {0x8353, "\xBA\xDE"}, {0x8355, "\xBB\xDE"}, {0x8357, "\xBC\xDE"}, {0x8359, "\xBD\xDE"},
    {0x835B, "\xBE\xDE"}, {0x835D, "\xBF\xDE"}, {0x835F, "\xC0\xDE"}, {0x8361, "\xC1\xDE"},
    {0x8364, "\xC2\xDE"}, {0x8366, "\xC3\xDE"}, {0x8368, "\xC4\xDE"}, {0x836F, "\xCA\xDE"},
    {0x8370, "\xCA\xDF"}, {0x8372, "\xCB\xDE"}, {0x8373, "\xCB\xDF"}, {0x8375, "\xCC\xDE"},
    {0x8376, "\xCC\xDF"}, {0x8378, "\xCD\xDE"}, {0x8379, "\xCD\xDF"}, {0x837B, "\xCE\xDE"},
    {0x837C, "\xCE\xDF"}, {0x8394, "\xB3\xDE"},
};
// clang-format on

// Characters that become half width but are not made again by the way back: the quotation
// marks fold into the ASCII ones, the yen sign into 0x5C (the yen sign of this code page),
// the broken bar into the vertical bar, and the voiced iteration mark keeps its base.
// clang-format off
constexpr WidthPair kHalfOnly[] = {
    {0x8165, "'"}, {0x8166, "'"}, {0x8167, "\""}, {0x8168, "\""},
    {0x818F, "\\"}, {0xFA55, "|"}, {0x8153, "\x81\x52\xDE"},
};
// clang-format on

struct FullForms {
    std::array<std::uint16_t, 256> single{};      // full-width code of a half-width byte
    std::array<std::uint16_t, 256> voiced{};      // of a half-width kana followed by 0xDE
    std::array<std::uint16_t, 256> semiVoiced{};  // followed by 0xDF
};

FullForms BuildFullForms() {
    FullForms forms;
    for (const WidthPair& pair : kPairs) {
        const auto base = static_cast<unsigned char>(pair.half[0]);
        const auto mark = static_cast<unsigned char>(pair.half[1]);
        if (mark == 0) {
            forms.single[base] = pair.full;
        } else {
            (mark == 0xDE ? forms.voiced : forms.semiVoiced)[base] = pair.full;
        }
    }
    return forms;
}

const FullForms& Full() {
    static const FullForms forms = BuildFullForms();
    return forms;
}

const char* HalfForm(int code) {
    for (const WidthPair& pair : kPairs) {
        if (pair.full == code) return pair.half;
    }
    for (const WidthPair& pair : kHalfOnly) {
        if (pair.full == code) return pair.half;
    }
    return nullptr;
}

void AppendCode(std::string& out, int code) {
    out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xFF);
}

void AppendHalf(std::string& out, const char* pos) {
    const int code = JCanonicalCode(JCharCodeAt(pos));
    const char* half = HalfForm(code);
    if (half != nullptr) {
        out += half;
    } else {
        AppendCode(out, code);
    }
}

// Appends the full-width form of the single-byte character at pos, taking a voiced or
// semi-voiced mark after it into the same character; gives the bytes used.
int AppendFull(std::string& out, const char* pos) {
    const auto byte = static_cast<unsigned char>(pos[0]);
    const auto next = static_cast<unsigned char>(pos[1]);
    const FullForms& forms = Full();
    const auto& marked = next == 0xDE ? forms.voiced : forms.semiVoiced;
    if ((next == 0xDE || next == 0xDF) && marked[byte] != 0) {
        AppendCode(out, marked[byte]);
        return 2;
    }
    if (forms.single[byte] != 0) {
        AppendCode(out, forms.single[byte]);
    } else {
        out += static_cast<char>(byte);
    }
    return 1;
}

}  // namespace

std::string WidthConvert(const std::string& text, Width to) {
    std::string out;
    const char* pos = text.c_str();
    while (*pos != '\0') {
        if (JIsLeadChar(pos)) {
            if (to == Width::kHalf) {
                AppendHalf(out, pos);
            } else {
                AppendCode(out, JCanonicalCode(JCharCodeAt(pos)));
            }
            pos += 2;
        } else if (to == Width::kFull) {
            pos += AppendFull(out, pos);
        } else {
            out += *pos++;
        }
    }
    return out;
}

}  // namespace jstr
