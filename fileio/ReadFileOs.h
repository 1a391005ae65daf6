// The system steps of reading a file, one implementation per build (ReadFilePosix.cpp,
// ReadFileWindows.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fileio::os {

// A file opened for reading without waiting (a pipe with no writer opens at once), closed with
// the object.
class ReadingFile {
  public:
    explicit ReadingFile(const std::string& path);
    ~ReadingFile();
    ReadingFile(const ReadingFile&) = delete;
    ReadingFile& operator=(const ReadingFile&) = delete;

    // 0 when open; otherwise the errno of the failure (EISDIR for a directory).
    int Error() const { return error_; }
    // True for a regular file, with its size; errno in error when the system cannot tell.
    bool IsRegular(std::uint64_t& size, int& error) const;
    // Up to count bytes into buffer: the count read, 0 at the end, -1 with errno set.
    long long Read(char* buffer, std::size_t count);

  private:
    int fd_ = -1;
    int error_ = 0;
};

}  // namespace fileio::os
