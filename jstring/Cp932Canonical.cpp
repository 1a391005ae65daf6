#include "Cp932Canonical.h"

namespace jstr {

namespace {

struct Duplicate {
    int code;
    int canonical;
};

// Symbols of the NEC row 13 and of the IBM rows that repeat a character of another row.
constexpr Duplicate kDuplicates[] = {
    {0x8790, 0x81E0}, {0x8791, 0x81DF}, {0x8792, 0x81E7}, {0x8795, 0x81E3}, {0x8796, 0x81DB},
    {0x8797, 0x81DA}, {0x879A, 0x81E6}, {0x879B, 0x81BF}, {0x879C, 0x81BE}, {0xEEF9, 0x81CA},
    {0xEEFA, 0xFA55}, {0xEEFB, 0xFA56}, {0xEEFC, 0xFA57}, {0xFA54, 0x81CA}, {0xFA58, 0x878A},
    {0xFA59, 0x8782}, {0xFA5A, 0x8784}, {0xFA5B, 0x81E6},
};

// Position of a code among the double-byte codes counted from lead byte 0xED, trail 0x40
// (trail bytes 0x40-0x7E and 0x80-0xFC: 188 codes per lead byte).
int SequenceIndex(int code) {
    const int trail = code & 0xFF;
    return ((code >> 8) - 0xED) * 188 + trail - (trail < 0x80 ? 0x40 : 0x41);
}

int CodeAt(int index) {
    const int lead = 0xED + index / 188;
    const int offset = index % 188;
    return lead * 256 + offset + (offset < 0x3F ? 0x40 : 0x41);
}

bool IsValidTrail(int trail) {
    return trail >= 0x40 && trail <= 0xFC && trail != 0x7F;
}

}  // namespace

int JCanonicalCode(int code) {
    if (!IsValidTrail(code & 0xFF)) return code;
    // The NEC-selected IBM kanji (0xED40-0xEEEC) are the IBM kanji (0xFA5C-0xFC4B) in order.
    if (code >= 0xED40 && code <= 0xEEEC) {
        return CodeAt(SequenceIndex(code) + SequenceIndex(0xFA5C) - SequenceIndex(0xED40));
    }
    if (code >= 0xEEEF && code <= 0xEEF8) return code - 0xEEEF + 0xFA40;  // small Roman numerals
    if (code >= 0xFA4A && code <= 0xFA53) return code - 0xFA4A + 0x8754;  // capital Roman numerals
    for (const Duplicate& duplicate : kDuplicates) {
        if (duplicate.code == code) return duplicate.canonical;
    }
    return code;
}

}  // namespace jstr
