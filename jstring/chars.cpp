// Byte classification and the character-level walking that every text operation rests on.
#include <cstring>

#include "jString.h"

namespace jstr {

namespace {

constexpr int kFullWidthSpace = 0x8140;

unsigned char ByteAt(const char* pos, int offset) {
    return static_cast<unsigned char>(pos[offset]);
}

}  // namespace

bool JIsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

char JUpperByte(char byte) {
    return (byte >= 'a' && byte <= 'z') ? char(byte - 'a' + 'A') : byte;
}

char JLowerByte(char byte) {
    return (byte >= 'A' && byte <= 'Z') ? char(byte - 'A' + 'a') : byte;
}

bool JIsLeadChar(const char* pos) {
    // A lead byte directly before the terminating NUL stands alone as a single-byte character.
    return pos[0] != '\0' && JIsLeadByte(ByteAt(pos, 0)) && pos[1] != '\0';
}

int JCharCodeAt(const char* pos) {
    if (JIsLeadChar(pos)) return ByteAt(pos, 0) * 256 + ByteAt(pos, 1);
    return ByteAt(pos, 0);
}

bool JIsBlankChar(const char* pos) {
    const int code = JCharCodeAt(pos);
    return code <= 32 || code == 127 || code == kFullWidthSpace;
}

int JNextChar(const char*& pos) {
    if (*pos == '\0') return 0;
    const int step = JIsLeadChar(pos) ? 2 : 1;
    pos += step;
    return step;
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

JCharCount JCountBytes(const char* pos, int maxChars) {
    JCharCount count{0, 0};
    while (maxChars <= 0 || count.chars < maxChars) {
        const int step = JNextChar(pos);
        if (step == 0) break;
        ++count.chars;
        count.bytes += step;
    }
    return count;
}

}  // namespace jstr
