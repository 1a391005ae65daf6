// The few primitives FileSystem.cpp needs from the system, one implementation per build
// (FileSystemPosix.cpp, FileSystemWindows.cpp). Paths here are native paths.
#pragma once

#include <string>

namespace lisp::files::os {

enum class Kind { None, File, Directory };

// What the name is, following links; None when nothing by that name can be seen.
Kind KindOf(const std::string& path);
// A directory of that name exists; a final separator is allowed.
bool DirectoryExists(const std::string& path);
// The platform's file search: the first entry the name matches is not a directory.
bool FirstMatchIsFile(const std::string& path);
// The new file gets the access rights of the old one.
void CopyAccessRights(const std::string& from, const std::string& to);

// Renames without replacing an existing target.
bool RenameNoReplace(const std::string& from, const std::string& to);
bool RemoveFile(const std::string& path);
bool MakeDirectory(const std::string& path);
bool RemoveDirectory(const std::string& path);
// Empty when it cannot be read.
std::string WorkingDirectory();

}  // namespace lisp::files::os
