// Text files as the system reads them, portably (no platform calls beyond the C library).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lisp {

// A script path as the platform takes it: on POSIX the backslashes that are real characters
// (not trail bytes of double-byte characters) become slashes; elsewhere the path is unchanged.
std::string NativePath(std::string_view path);

// True when the name opens as a readable file (not a directory).
bool FileExists(const std::string& name);

// Splits a data file's bytes by the system's line rules: a line ends at CR (an LF right after
// it belongs to the line end), a lone LF stays in the line, a Ctrl-Z byte ends the file, a last
// line without a line end counts, and a final line end gives no extra empty line.
std::vector<std::string> SplitTextLines(std::string_view bytes);

// Reads a script by the same rules, except that a lone LF ends a line too: a script reads the
// same whether it was saved with CR LF or LF line ends. False (lines untouched) when the file
// cannot be read.
bool ReadSourceLines(const std::string& name, std::vector<std::string>& lines);
std::vector<std::string> SplitSourceLines(std::string_view bytes);

}  // namespace lisp
