#include "AnsiUpperCase.h"

#include "JString.h"

namespace jstr {
namespace {

// A run of lower-case double-byte letters and the code its upper-case run starts at.
struct LetterRun {
    int first;
    int last;
    int upperFirst;
};

// Full-width a-z, Greek alpha-omega, Cyrillic a-ya in two parts around the unused 0x847F.
constexpr LetterRun kDoubleByteLetters[] = {
    {0x8281, 0x829A, 0x8260},
    {0x83BF, 0x83D6, 0x839F},
    {0x8470, 0x847E, 0x8440},
    {0x8480, 0x8491, 0x844F},
};

int UpperDoubleByte(int code) {
    for (const LetterRun& run : kDoubleByteLetters) {
        if (code >= run.first && code <= run.last) return code - run.first + run.upperFirst;
    }
    return code;
}

}  // namespace

std::string AnsiUpperCase(const std::string& text) {
    std::string upper;
    upper.reserve(text.size());
    for (const char* pos = text.c_str(); *pos != '\0';) {
        if (jstr::JIsLeadChar(pos)) {
            const int code = UpperDoubleByte(jstr::JCharCodeAt(pos));
            upper += static_cast<char>(code >> 8);
            upper += static_cast<char>(code & 0xFF);
        } else {
            upper += jstr::JUpperByte(*pos);
        }
        jstr::JNextChar(pos);
    }
    return upper;
}

}  // namespace jstr
