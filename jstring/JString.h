// Shift-JIS (code page 932) aware text operations.
//
// Texts are byte strings; the first NUL byte ends a text whatever its stored length.
// Positions and counts are 1-based character numbers, a double-byte character counting as one,
// and searches match only at character boundaries (found by walking from the start).
// Nothing here keeps state or calls the operating system, so both builds behave alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace jstr {

// --- byte classification (code page 932 rules) ---

// True for the bytes that start a double-byte character in code page 932.
inline bool JIsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}
// The ASCII-only case mapping that the platform applies to one single-byte character.
char JUpperByte(char byte);
char JLowerByte(char byte);

// --- character-level operations on a position inside a NUL-terminated text ---
// (inline: every text operation walks its text with them, character by character)

// A lead byte directly before the terminating NUL stands alone as a single-byte character.
inline bool JIsLeadChar(const char* pos) {
    return JIsLeadByte(static_cast<unsigned char>(pos[0])) && pos[1] != '\0';
}
inline int JCharCodeAt(const char* pos) {
    const auto first = static_cast<unsigned char>(pos[0]);
    return JIsLeadChar(pos) ? first * 256 + static_cast<unsigned char>(pos[1]) : first;
}
// Control characters, space, DEL and the full-width space.
inline bool JIsBlankChar(const char* pos) {
    const int code = JCharCodeAt(pos);
    return code <= 32 || code == 127 || code == 0x8140;
}
// Steps pos over one character; returns the bytes stepped (2, 1, or 0 at the end).
inline int JNextChar(const char*& pos) {
    if (*pos == '\0') return 0;
    const int step = JIsLeadChar(pos) ? 2 : 1;
    pos += step;
    return step;
}
// Appends one character (or, without wholeChars, one byte) of src to target and advances src;
// returns the bytes copied, 0 at the end of src.
int JCopyChar(std::string& target, const char*& src, bool wholeChars);
// True when the text at pos begins with prefix, compared character by character; every text
// begins with the empty prefix.
bool JStartsWith(const char* pos, const char* prefix);

struct JCharCount {
    int chars;
    int bytes;
};
// Walks at most maxChars characters (0: no maximum) from pos.
JCharCount JCountBytes(const char* pos, int maxChars);

// --- text operations ---

// The const char* forms work on the text up to its NUL, without a copy.
int JLength(const char* text);
inline int JLength(const std::string& text) {
    return JLength(text.c_str());
}
// What a caller may know of a text: that each of its characters is one byte, with no NUL before
// its end. Character positions are then byte positions, and no characters need counting.
enum class JTextKind { kAny, kSingleBytes };
// JCopy's bytes, in place within text. A kAny text ends at its first NUL, if it has one.
std::string_view JCopyView(std::string_view text, int start, int count,
                           JTextKind kind = JTextKind::kAny);
// Marks of a kAny text: the byte offsets of its characters numbered stride, 2 stride, 3 stride
// ... (from 0); JCopyView of the bytes from one of them counts characters from there as it would
// from the text's start. Extends marks, made by earlier calls, to count of them, or as far as
// the characters go; only the characters up to the last mark needed are stepped over.
void JExtendCharMarks(std::string_view text, int stride, std::size_t count,
                      std::vector<std::int32_t>& marks);
inline std::string JCopy(std::string_view text, int start, int count) {
    return std::string(JCopyView(text, start, count));
}
// The character position (from 1) where needle begins in text; 0 when it is not there. Both end
// at their first NUL, if they have one (a kSingleBytes text has none).
int JPos(std::string_view needle, std::string_view text, JTextKind kind = JTextKind::kAny);
std::string JTrim(const std::string& text);
std::string JTrimLeft(const std::string& text);
std::string JTrimRight(const std::string& text);
std::string JUpperCase(const std::string& text);
std::string JLowerCase(const std::string& text);
int JCharCode(const std::string& text);
std::string JPadRight(const std::string& text, int width);
std::string JRightStr(const std::string& text, int width);
// Returns the part of text before the first separator; text keeps the part after it.
std::string JCutToken(std::string& text, const std::string& separator);
// The same over a cursor into a text ending in NUL, moved past the token and its separator (to
// the NUL at the end): every token of a long text without copying the rest at each one.
std::string JCutToken(const char*& text, const char* separator);
std::string JRepeat(const std::string& text, int count);
// Throws std::length_error once the result would pass maxBytes.
std::string JReplaceAll(const std::string& text, const std::string& find,
                        const std::string& replacement, std::size_t maxBytes = SIZE_MAX);

}  // namespace jstr
