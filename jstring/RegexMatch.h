// string-match-reg's search: every start position in one pass over the Shift-JIS text, all
// match attempts advanced together character by character, so the time grows linearly with the
// text and the memory only with the pattern. No match starts or ends inside a double-byte
// character.
#pragma once

#include <optional>
#include <string>

#include "RegexProgram.h"

namespace jstr {

// The longest pattern accepted, in characters.
constexpr int kMaxPatternChars = 1000;

// The 0-based byte offset of the first match of program in text; nullopt when there is none.
std::optional<std::size_t> FindRegexMatch(const RegexProgram& program, const std::string& text);

// The same for a pattern, compiled first; a pattern that does not compile throws RegexError.
std::optional<std::size_t> FindRegexMatch(const std::string& pattern, const std::string& text);

}  // namespace jstr
