// Replacing a file without ever losing it: the new content is written beside the target first
// and takes the target's place only once complete. Paths are byte strings handed to the C
// library as they are (the ANSI code page on Windows), so Shift-JIS names work in both builds.
#pragma once

#include <string>

namespace fileio {

// True when something (a file or a directory) stands at path.
bool Exists(const std::string& path);

// The first of path + suffix, then path + suffix + "1", "2", ... at which nothing stands, so that
// no file of the user's is overwritten or removed. The search is bounded: where nothing can be told
// (an unreadable directory), the last name tried is given and its use fails with a clear report.
std::string UnusedSibling(const std::string& path, const std::string& suffix);

// Puts the file source in target's place. Renaming onto an existing file fails on Windows, so
// there an old file that may be written is first moved aside and put back when the second
// step fails; a directory or a read-only file at target is never replaced.
// Returns 0, or the errno of the step that failed; target is then as it was.
int ReplaceFile(const std::string& source, const std::string& target);

}  // namespace fileio
