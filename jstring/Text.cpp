// Measuring, cutting, searching, padding and case conversion of texts by characters.
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

#include "JString.h"

namespace jstr {

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// Steps pos over up to n characters of a text ending at end (no NUL before it), eight
// single-byte characters at a time where it can; returns how many were stepped. A character
// that begins before end is stepped whole, so pos may come to rest past end.
int StepChars(const char*& pos, const char* end, int n) {
    int walked = 0;
    while (walked < n && pos < end) {
        if (n - walked >= 8 && end - pos >= 8) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, pos, 8);
            if ((eight & kHighBits) == 0) {
                pos += 8;
                walked += 8;
                continue;
            }
        }
        pos += JIsLeadChar(pos) ? 2 : 1;
        ++walked;
    }
    return walked;
}

// The bytes before the first NUL.
std::string_view UpToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

// Where `wanted` (not empty) first stands in `bytes` at or after `from`; npos when nowhere.
// Its first byte is looked for with memchr and the rest compared in place: needles are short,
// and a library call per candidate cost more than the comparison.
std::size_t FindFrom(std::string_view bytes, std::string_view wanted, std::size_t from) {
    const std::size_t n = wanted.size();
    if (n > bytes.size()) return std::string_view::npos;
    const char* const data = bytes.data();
    const char* const last = data + (bytes.size() - n);  // the last place a match can start
    for (const char* p = data + from; p <= last; ++p) {
        p = static_cast<const char*>(
            std::memchr(p, wanted[0], static_cast<std::size_t>(last - p) + 1));
        if (p == nullptr) break;
        std::size_t same = 1;
        while (same < n && p[same] == wanted[same]) ++same;
        if (same == n) return static_cast<std::size_t>(p - data);
    }
    return std::string_view::npos;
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

// A character takes at most two bytes: the NUL that may end a kAny text is looked for only as
// far as the characters wanted can reach, so that a short part of a long text is found in a
// time of its own length.
std::string_view JCopyView(std::string_view whole, int start, int count, JTextKind kind) {
    if (start < 0 || count <= 0) return {};
    const int skip = (start == 0 ? 1 : start) - 1;
    const std::size_t reach =
        2 * (static_cast<std::size_t>(skip) + static_cast<std::size_t>(count));
    const std::string_view text =
        kind == JTextKind::kSingleBytes ? whole : UpToNul(whole.substr(0, reach));
    if (text.empty()) return {};
    if (kind == JTextKind::kSingleBytes) {
        const auto from = static_cast<std::size_t>(skip);
        if (from >= text.size()) return {};
        return text.substr(from, static_cast<std::size_t>(count));
    }
    const char* const end = text.data() + text.size();
    const char* pos = text.data();
    if (StepChars(pos, end, skip) < skip || pos >= end) return {};
    const char* const from = pos;
    StepChars(pos, end, count);
    return std::string_view(from, static_cast<size_t>(pos - from));
}

// From the last mark on, only the bytes the marks wanted can reach (and one more, to tell that
// the text goes on past the last of them) are looked at, a NUL included.
void JExtendCharMarks(std::string_view text, int stride, std::size_t count,
                      std::vector<std::int32_t>& marks) {
    if (marks.size() >= count) return;
    const std::size_t from = marks.empty() ? 0 : static_cast<std::size_t>(marks.back());
    const std::size_t reach = 2 * static_cast<std::size_t>(stride) * (count - marks.size()) + 1;
    const std::string_view rest = UpToNul(text.substr(from, reach));
    const char* const end = rest.data() + rest.size();
    const char* pos = rest.data();
    while (marks.size() < count && StepChars(pos, end, stride) == stride && pos < end) {
        marks.push_back(
            static_cast<std::int32_t>(from + static_cast<std::size_t>(pos - rest.data())));
    }
}

// The bytes are searched for at once; a match counts where it begins a character, which the
// walk from the last character found tells.
int JPos(std::string_view needle, std::string_view text, JTextKind kind) {
    const std::string_view bytes = kind == JTextKind::kSingleBytes ? text : UpToNul(text);
    const std::string_view wanted = UpToNul(needle);
    if (bytes.empty() || wanted.empty()) return 0;
    const char* pos = bytes.data();
    int number = 1;
    for (std::size_t from = 0;;) {
        const std::size_t found = FindFrom(bytes, wanted, from);
        if (found == std::string_view::npos) return 0;
        if (kind == JTextKind::kSingleBytes) return static_cast<int>(found) + 1;
        const char* const match = bytes.data() + found;
        number += StepChars(pos, match, std::numeric_limits<int>::max());
        if (pos == match) return number;
        from = static_cast<std::size_t>(pos - bytes.data());  // the match began inside a character
    }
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
