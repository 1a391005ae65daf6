// Path texts as scripts see them: Windows paths (backslashes, Shift-JIS bytes) in both builds.
// Every scan steps over whole characters, so the second byte of a double-byte character (0x5C
// in 表 or ソ) is never taken for a separator.
#pragma once

#include <string>

namespace lisp::paths {

// The path up to and including its last backslash or colon; empty when it has none.
std::string DirectoryNameString(const std::string& path);
// The part after that last backslash or colon; the whole path when it has none.
std::string FileNameString(const std::string& path);
// The text with a backslash appended unless its last character is one.
std::string WithFinalBackslash(const std::string& path);
// True when the last character (not merely the last byte) is a backslash.
bool EndsWithBackslash(const std::string& path);
// A path the file system gave back, written the Windows way: on POSIX '/' becomes '\'.
std::string WindowsPathText(const std::string& nativePath);

}  // namespace lisp::paths
