// string-match-reg's pattern syntax: POSIX extended regular expressions with AWK's escape
// sequences (\n, \t, \ddd octal, ...), without back-references.
#pragma once

#include <string>

#include "RegexProgram.h"
#include "RegexReach.h"

namespace jstr {

// Compiles a Shift-JIS pattern; throws RegexError naming the fault when it does not parse or
// exceeds the compiled program's limits. kWalked leaves out the reach lists (the search then
// walks every step, as it does for the largest programs).
RegexProgram CompileRegex(const std::string& pattern, ReachLists lists = ReachLists::kListed);

}  // namespace jstr
