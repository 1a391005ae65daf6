// Reading a file on POSIX.
#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "ReadFileOs.h"

namespace fileio::os {

ReadingFile::ReadingFile(const std::string& path) {
    fd_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) error_ = errno != 0 ? errno : EIO;
}

ReadingFile::~ReadingFile() {
    if (fd_ >= 0) close(fd_);
}

bool ReadingFile::IsRegular(std::uint64_t& size, int& error) const {
    struct stat info {};
    if (fstat(fd_, &info) != 0) {
        error = errno != 0 ? errno : EIO;
        return false;
    }
    if (S_ISDIR(info.st_mode)) error = EISDIR;
    if (!S_ISREG(info.st_mode)) return false;
    size = static_cast<std::uint64_t>(info.st_size);
    return true;
}

long long ReadingFile::Read(char* buffer, std::size_t count) {
    return read(fd_, buffer, count);
}

}  // namespace fileio::os

#endif  // _WIN32
