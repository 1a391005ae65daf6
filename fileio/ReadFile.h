// Reading a whole file, the one way every reader of the system takes: only a regular file is
// read (a device or a pipe could block or never end), and only up to a maximum size.
#pragma once

#include <cstddef>
#include <string>

namespace fileio {

// The largest file read, in bytes (64 MiB): the longest string the interpreter holds.
constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

enum class ReadOutcome {
    kRead,
    kMissing,     // nothing at path
    kNotRegular,  // a device, a pipe or the like (a directory is kFailed with EISDIR)
    kTooLarge,    // more than kMaxFileBytes
    kFailed,      // cannot be opened or read: error holds the errno
};

struct ReadResult {
    ReadOutcome outcome;
    int error;  // the errno of kMissing and kFailed, else 0
};

// Replaces bytes with the file's content. Never blocks on what is not a regular file: it is
// opened without waiting and looked at before any read. When a read fails part-way, bytes holds
// what was read before.
ReadResult ReadRegularFile(const std::string& path, std::string& bytes);

}  // namespace fileio
