// Text files as the system reads them, portably (no platform calls beyond the C library).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ReadFile.h"

namespace lisp {

// A script path as the platform takes it: on POSIX the backslashes that are real characters
// (not trail bytes of double-byte characters) become slashes; elsewhere the path is unchanged.
std::string NativePath(std::string_view path);

// True when something other than a directory has the name. Asked without opening it, so a pipe
// or a device counts (its reader refuses it with a clear report) and never blocks the question.
bool FileExists(const std::string& name);

// Who reads a file, named in the report when the file is refused.
struct FileReader {
    std::string_view location;  // as reports show it; empty for none
    std::string_view routine;   // empty for none
};

// Ends with the report of a file that is not read because of what it is (kNotRegular,
// kTooLarge): LispError with the reader's location and routine and the file name as the detail.
// Returns for every other outcome.
void CheckNotRefused(fileio::ReadOutcome outcome, const std::string& name,
                     const FileReader& reader);

// The whole file through fileio::ReadRegularFile, checked by CheckNotRefused: the result is
// kRead, kMissing or kFailed.
fileio::ReadResult ReadFileBytes(const std::string& name, std::string& bytes,
                                 const FileReader& reader);

// Splits a data file's bytes by the system's line rules: a line ends at CR (an LF right after
// it belongs to the line end), a lone LF stays in the line, a Ctrl-Z byte ends the file, a last
// line without a line end counts, and a final line end gives no extra empty line.
std::vector<std::string> SplitTextLines(std::string_view bytes);

// Reads a script by the same rules, except that a lone LF ends a line too: a script reads the
// same whether it was saved with CR LF or LF line ends. False (lines untouched) when the file
// is missing or cannot be read; a refused file ends with CheckNotRefused's report.
bool ReadSourceLines(const std::string& name, std::vector<std::string>& lines,
                     const FileReader& reader);
std::vector<std::string> SplitSourceLines(std::string_view bytes);

}  // namespace lisp
