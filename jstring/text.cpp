// Measuring, cutting, searching, padding and case conversion of texts by characters.
#include <cstdint>
#include <cstring>

#include "jString.h"

namespace jstr {

namespace {

// Steps over up to n characters; returns how many were actually stepped.
int SkipChars(const char*& pos, int n) {
    int walked = 0;
    while (walked < n && JNextChar(pos) != 0) ++walked;
    return walked;
}

std::string Spaces(int n) {
    return std::string(static_cast<size_t>(n > 0 ? n : 0), ' ');
}

// Copies the text character by character, mapping each single-byte character with convert.
std::string MapSingleBytes(const std::string& text, char (*convert)(char)) {
    std::string result;
    const char* pos = text.c_str();
    while (*pos != '\0') {
        if (JIsLeadChar(pos)) {
            JCopyChar(result, pos, true);
        } else {
            result += convert(*pos);
            ++pos;
        }
    }
    return result;
}

}  // namespace

int JLength(const char* text) {
    return JCountBytes(text, 0).chars;
}

std::string_view JCopyView(const char* text, int start, int count) {
    if (*text == '\0' || start < 0 || count <= 0) return {};
    const int skip = (start == 0 ? 1 : start) - 1;
    const char* pos = text;
    if (SkipChars(pos, skip) < skip || *pos == '\0') return {};
    return std::string_view(pos, static_cast<size_t>(JCountBytes(pos, count).bytes));
}

int JPos(const char* needle, const char* text) {
    if (*text == '\0' || *needle == '\0') return 0;
    const char* pos = text;
    const char* const end = text + std::strlen(text);
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighs = 0x8080808080808080u;
    const std::uint64_t firstEverywhere = kOnes * static_cast<unsigned char>(*needle);
    int number = 1;
    while (pos < end) {
        // Eight single-byte characters none of which is the needle's first byte are passed
        // at once.
        if (end - pos >= 8) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, pos, 8);
            const std::uint64_t differences = eight ^ firstEverywhere;
            const bool anyEqual = ((differences - kOnes) & ~differences & kHighs) != 0;
            if ((eight & kHighs) == 0 && !anyEqual) {
                pos += 8;
                number += 8;
                continue;
            }
        }
        if (*pos == *needle && JStartsWith(pos, needle)) return number;
        JNextChar(pos);
        ++number;
    }
    return 0;
}

std::string JUpperCase(const std::string& text) {
    return MapSingleBytes(text, JUpperByte);
}

std::string JLowerCase(const std::string& text) {
    return MapSingleBytes(text, JLowerByte);
}

int JCharCode(const std::string& text) {
    return JCharCodeAt(text.c_str());
}

std::string JPadRight(const std::string& text, int width) {
    if (width <= 0) return std::string();
    const std::string head = JCopy(text, 1, width);
    return head + Spaces(width - JLength(head));
}

std::string JRightStr(const std::string& text, int width) {
    if (width <= 0) return std::string();
    const int length = JLength(text);
    if (width < length) return JCopy(text, length - width + 1, width);
    return Spaces(width - length) + text.c_str();
}

std::string JRepeat(const std::string& text, int count) {
    const std::string unit = text.c_str();
    std::string result;
    if (unit.empty() || count <= 0) return result;
    result.reserve(unit.size() * static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) result += unit;
    return result;
}

}  // namespace jstr
