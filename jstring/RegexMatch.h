// string-match-reg's search: every start position in one pass over the Shift-JIS text, all
// match attempts advanced together character by character (RegexAttempts.h), so the time grows
// linearly with the text and the memory only with the pattern. A program searched again walks
// the states its searches remembered (RegexStates.h), a table look-up per character. No match
// starts or ends inside a double-byte character.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "RegexProgram.h"

namespace jstr {

// The longest pattern accepted, in characters.
constexpr int kMaxPatternChars = 1000;

// The most work one search may take: the compiled program's size times the text's bytes. The
// search's time per character grows with the program, and this much stays within seconds.
constexpr std::uint64_t kMaxSearchWork = 500'000'000;

// Called every kPollInterval characters of a search: the caller's chance to end a long one (by
// throwing).
using SearchPoll = std::function<void()>;
constexpr int kPollInterval = 1024;

// The 0-based byte offset of the first match of program in the NUL-terminated text; nullopt
// when there is none. A search that would take more than kMaxSearchWork throws RegexError
// before it starts.
std::optional<std::size_t> FindRegexMatch(const RegexProgram& program, const char* text,
                                          const SearchPoll& poll = {});
inline std::optional<std::size_t> FindRegexMatch(const RegexProgram& program,
                                                 const std::string& text,
                                                 const SearchPoll& poll = {}) {
    return FindRegexMatch(program, text.c_str(), poll);
}

// The same for a pattern, compiled first; a pattern that does not compile throws RegexError.
std::optional<std::size_t> FindRegexMatch(const std::string& pattern, const std::string& text);

}  // namespace jstr
