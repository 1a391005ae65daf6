#include "SameText.h"

#include "Cp932Canonical.h"
#include "JString.h"

namespace jstr {

namespace {

struct CaseRange {
    int lower;  // first lower-case code
    int last;   // last lower-case code
    int upper;  // upper-case code of `lower`
};

// Double-byte lower-case letters, by canonical code, and where their capitals start.
constexpr CaseRange kLowerCase[] = {
    {0x8281, 0x829A, 0x8260},  // full-width Latin
    {0x83BF, 0x83D6, 0x839F},  // Greek
    {0x8470, 0x847E, 0x8440},  // Cyrillic а … н
    {0x8480, 0x8491, 0x844F},  // Cyrillic о … я
    {0xFA40, 0xFA49, 0x8754},  // small Roman numerals
};

int UpperCode(int code) {
    for (const CaseRange& range : kLowerCase) {
        if (code >= range.lower && code <= range.last) return code - range.lower + range.upper;
    }
    return code;
}

// The code a character compares by; advances pos over it.
int NextKey(std::string_view text, std::size_t& pos) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (JIsLeadByte(byte) && pos + 1 < text.size() && text[pos + 1] != '\0') {
        const int code = byte * 256 + static_cast<unsigned char>(text[pos + 1]);
        pos += 2;
        return UpperCode(JCanonicalCode(code));
    }
    ++pos;
    return static_cast<unsigned char>(JUpperByte(static_cast<char>(byte)));
}

}  // namespace

bool JSameTextIgnoreCase(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (NextKey(a, i) != NextKey(b, j)) return false;
    }
    return i == a.size() && j == b.size();
}

}  // namespace jstr
