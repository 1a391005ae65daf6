// The system steps of a file replacement, one implementation per build (ReplaceFilePosix.cpp,
// ReplaceFileWindows.cpp, which also hold fileio::IsReadOnly).
#pragma once

#include <cstdio>
#include <string>

namespace fileio::os {

enum class Kind { None, File, Directory, Other };

// What stands at path (links followed); Other for a device, a pipe and the like.
Kind KindOf(const std::string& path);

// The file a write to path reaches: symbolic links are followed, a bounded number of times.
// Sets error (ELOOP for too many links) where a broken chain of links is to be reported.
std::string FollowLinks(const std::string& path, int& error);

// The folder part of path including its last separator; empty for a bare name.
std::string FolderOf(const std::string& path);

// Creates path, failing when anything stands there, and opens it for writing; nullptr with
// errno set when it cannot. A file that replaces another starts readable by its owner only,
// since the content may be private; a new one gets the default rights.
std::FILE* CreateExclusive(const std::string& path, bool replacing);

// Writes the open file's buffers through to the disk; 0 or an errno.
int FlushToDisk(std::FILE* file);

// Writes the folder's entries through to the disk, so that a rename in it outlasts a power cut
// (nothing to do where the system writes renames through itself). The rename has been made
// either way, so a folder that cannot be flushed is no failure of the replacement.
void FlushFolder(const std::string& folder);

// Moves the closed new file into target's place. modeFrom empty: the target's rights (mode and
// owner where allowed) are kept; otherwise the file gets the access mode of modeFrom.
// Returns 0 or an errno.
int PutInPlace(const std::string& temporary, const std::string& target,
               const std::string& modeFrom);

}  // namespace fileio::os
