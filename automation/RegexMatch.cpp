#include "RegexMatch.h"

#include <regex>
#include <vector>

#include "jString.h"

namespace automation {
namespace {

// libstdc++'s default matcher recurses once per character of the text and overflows the stack on
// long texts; its polynomial matcher keeps the depth bounded by the pattern.
#if defined(__GLIBCXX__)
constexpr auto kSyntax = std::regex_constants::awk | std::regex_constants::__polynomial;
#else
constexpr auto kSyntax = std::regex_constants::awk;
#endif

// One unit per character: its character code (a double-byte character is lead * 256 + trail,
// which fits the 16 bits of the narrowest wchar_t).
struct DecodedText {
    std::wstring chars;
    std::vector<std::size_t> byteOffsets;  // of every character, plus the end
};

DecodedText Decode(const std::string& text) {
    DecodedText decoded;
    const char* start = text.c_str();
    for (const char* pos = start; *pos != '\0'; jstr::JNextChar(pos)) {
        decoded.chars += static_cast<wchar_t>(jstr::JCharCodeAt(pos));
        decoded.byteOffsets.push_back(static_cast<std::size_t>(pos - start));
    }
    decoded.byteOffsets.push_back(std::char_traits<char>::length(start));
    return decoded;
}

}  // namespace

std::optional<std::size_t> FindRegexMatch(const std::string& pattern, const std::string& text) {
    const std::wregex expression(Decode(pattern).chars, kSyntax);
    const DecodedText subject = Decode(text);
    std::wsmatch match;
    if (!std::regex_search(subject.chars, match, expression)) return std::nullopt;
    return subject.byteOffsets[static_cast<std::size_t>(match.position(0))];
}

}  // namespace automation
