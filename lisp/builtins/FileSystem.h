// The file-system services of the file built-ins, with the Windows behaviour in both builds.
// Paths are Windows path texts (Shift-JIS bytes); on POSIX a backslash that is a real character
// becomes '/' before the system sees it (NativePath), and drive letters mean nothing there.
// Only the C runtime is used: on Windows its narrow functions take the ANSI code page, as the
// ...A entry points do, so Shift-JIS names reach the same files.
#pragma once

#include <optional>
#include <string>

namespace lisp::files {

// True when a directory of that name exists.
bool IsDirectory(const std::string& path);
// The platform's file search: true when the first entry matching the name ('*' and '?' in the
// last part are wildcards) is not a directory.
bool SearchFindsFile(const std::string& path);
// True when a file (not a directory) has exactly this name; a name with wildcards names none.
bool FileNamed(const std::string& path);

// Copies a file, replacing an existing target; the target stays as it was when the copy fails.
bool CopyFileOver(const std::string& from, const std::string& to);
// Moves or renames a file or directory; fails when the target exists.
bool MoveFileNoReplace(const std::string& from, const std::string& to);
// Deletes a file; fails for a directory.
bool DeleteFileOnly(const std::string& path);
// Creates one directory; fails when it exists or its parent is missing.
bool MakeDirectory(const std::string& path);
// Removes an empty directory.
bool RemoveEmptyDirectory(const std::string& path);

// The process's current directory as a Windows path text; empty when it cannot be read.
std::string CurrentDirectory();
// The variable's value; nullopt when it is unset.
std::optional<std::string> EnvironmentValue(const std::string& name);

}  // namespace lisp::files
