// Replacing a file without ever losing it: the new content is written to a new file beside the
// target first and takes the target's place only once complete. Paths are byte strings handed to
// the C library as they are (the ANSI code page on Windows), so Shift-JIS names work in both
// builds.
#pragma once

#include <cstdio>
#include <string>

namespace fileio {

// True when something (a file or a directory) stands at path.
bool Exists(const std::string& path);
// True when something that is not a directory stands at path (a device or a pipe too, which
// the reader then refuses with its own report).
bool ExistsAsFile(const std::string& path);
// True when a regular file (not a device, pipe or directory) stands at path, links followed.
bool IsRegularFile(const std::string& path);

// A file that is not to be written: on Windows one with the read-only attribute; on POSIX one
// that grants nobody write permission (as that attribute binds every user) or that this process
// may not write. A directory or nothing at path is not a read-only file.
bool IsReadOnly(const std::string& path);

// Removes the new files of every replacement not yet committed or discarded. For a process
// that ends at once (an interrupt) without running destructors; safe from another thread.
void RemoveUnfinishedFiles();

// One replacement of target. The constructor creates the new file, exclusively and under a short
// unpredictable name, in the folder of the file a write to target reaches (a symbolic link is
// followed, so the link stays and its target is rewritten); the caller writes the content to
// File() and calls Commit. Not committed, the new file is removed.
class FileReplacement {
  public:
    explicit FileReplacement(const std::string& target);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // 0 when File() is open for writing; otherwise the errno that prevented it: EISDIR for a
    // directory, EACCES for a read-only file or anything else that is not a plain file.
    int Error() const { return error_; }
    std::FILE* File() const { return file_; }

    // The new file gets this file's access mode (a copy takes its source's, as the platform's
    // copy does) instead of the target's mode and owner.
    void TakeModeFrom(const std::string& path) { modeFrom_ = path; }

    // Closes the new file (a full disk may show only now) and puts it in the target's place,
    // keeping the target's access mode and, where the system allows, its owner. Returns 0, or
    // the errno of the step that failed; the target is then as it was.
    int Commit();

  private:
    void Create(bool replacing);
    void Discard();

    std::string target_;     // the file a write reaches, links followed
    std::string temporary_;  // the new file, empty when none was created
    std::string modeFrom_;   // empty: the target's
    std::FILE* file_ = nullptr;
    int error_ = 0;
};

}  // namespace fileio
