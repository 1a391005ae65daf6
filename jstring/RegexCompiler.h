// string-match-reg's pattern syntax: POSIX extended regular expressions with AWK's escape
// sequences (\n, \t, \ddd octal, ...), without back-references.
#pragma once

#include <string>

#include "RegexProgram.h"

namespace jstr {

// Compiles a Shift-JIS pattern; throws RegexError naming the fault when it does not parse or
// exceeds the compiled program's limits.
RegexProgram CompileRegex(const std::string& pattern, RegexPath path = RegexPath::kFast);

}  // namespace jstr
