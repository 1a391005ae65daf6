// Byte classification and the character-level walking that every text operation rests on.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "JString.h"

namespace jstr {

char JUpperByte(char byte) {
    return (byte >= 'a' && byte <= 'z') ? char(byte - 'a' + 'A') : byte;
}

char JLowerByte(char byte) {
    return (byte >= 'A' && byte <= 'Z') ? char(byte - 'A' + 'a') : byte;
}

int JCopyChar(std::string& target, const char*& src, bool wholeChars) {
    if (*src == '\0') return 0;
    const int step = (wholeChars && JIsLeadChar(src)) ? 2 : 1;
    target.append(src, static_cast<size_t>(step));
    src += step;
    return step;
}

bool JStartsWith(const char* pos, const char* prefix) {
    // Every text begins with the empty prefix.
    if (*prefix == '\0') return true;
    if (*pos != *prefix) return false;
    // Compare whole characters where both sides have one, otherwise single bytes, so a prefix
    // never matches half of a double-byte character by its trail byte.
    while (*pos != '\0' && *prefix != '\0') {
        const int width = (JIsLeadChar(pos) && JIsLeadChar(prefix)) ? 2 : 1;
        if (std::memcmp(pos, prefix, static_cast<size_t>(width)) != 0) return false;
        pos += width;
        prefix += width;
    }
    return *prefix == '\0';
}

namespace {

// JCountBytes of the whole text: eight bytes at a time while none of them can start a
// double-byte character (all below 0x80), the rest character by character. Counts beyond the
// range of int are given as its largest value.
JCharCount CountWholeText(const char* text) {
    const std::size_t size = std::strlen(text);
    const char* const end = text + size;
    const char* pos = text;
    std::size_t chars = 0;
    while (pos < end) {
        if (end - pos >= 8) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, pos, 8);
            if ((eight & 0x8080808080808080u) == 0) {
                pos += 8;
                chars += 8;
                continue;
            }
        }
        pos += JIsLeadChar(pos) ? 2 : 1;
        ++chars;
    }
    constexpr std::size_t kMost = std::numeric_limits<int>::max();
    return JCharCount{static_cast<int>(std::min(chars, kMost)),
                      static_cast<int>(std::min(size, kMost))};
}

}  // namespace

JCharCount JCountBytes(const char* pos, int maxChars) {
    if (maxChars <= 0) return CountWholeText(pos);
    JCharCount count{0, 0};
    while (count.chars < maxChars) {
        const int step = JNextChar(pos);
        if (step == 0) break;
        ++count.chars;
        count.bytes += step;
    }
    return count;
}

}  // namespace jstr
