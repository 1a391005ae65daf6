// Reading a file on Windows: the C runtime's narrow functions take the ANSI code page, so
// Shift-JIS names work.
#ifdef _WIN32

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>

#include "ReadFileOs.h"

namespace fileio::os {

ReadingFile::ReadingFile(const std::string& path) {
    fd_ = _open(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd_ >= 0) return;
    error_ = errno != 0 ? errno : EIO;
    // A directory does not open; it is told apart from a file we may not read.
    struct _stat64 info {};
    if (error_ == EACCES && _stat64(path.c_str(), &info) == 0 && (info.st_mode & _S_IFDIR) != 0)
        error_ = EISDIR;
}

ReadingFile::~ReadingFile() {
    if (fd_ >= 0) _close(fd_);
}

// The system's own type of the handle: the C runtime's can take a console for a file.
bool ReadingFile::IsRegular(std::uint64_t& size, int& error) const {
    if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(fd_))) != FILE_TYPE_DISK) return false;
    struct _stat64 info {};
    if (_fstat64(fd_, &info) != 0) {
        error = errno != 0 ? errno : EIO;
        return false;
    }
    if ((info.st_mode & _S_IFMT) != _S_IFREG) return false;
    size = static_cast<std::uint64_t>(info.st_size);
    return true;
}

long long ReadingFile::Read(char* buffer, std::size_t count) {
    return _read(fd_, buffer, static_cast<unsigned>(count < INT_MAX ? count : INT_MAX));
}

}  // namespace fileio::os

#endif  // _WIN32
