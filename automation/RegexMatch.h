// string-match-reg's search: the standard library's regular expressions in the AWK grammar
// (which also converts the pattern's escape sequences), matched character by character over
// Shift-JIS text so that no match starts or ends inside a double-byte character.
#pragma once

#include <optional>
#include <string>

namespace automation {

// The longest pattern accepted, in characters: compiling a pattern recurses once per element, so
// an unbounded one could exhaust the stack.
constexpr int kMaxPatternChars = 1000;

// The 0-based byte offset of the first match of pattern in text; nullopt when there is none.
// A pattern that does not parse throws std::regex_error.
std::optional<std::size_t> FindRegexMatch(const std::string& pattern, const std::string& text);

}  // namespace automation
