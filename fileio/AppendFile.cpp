#include "AppendFile.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace fileio {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

int ErrnoOr(int fallback) {
    return errno != 0 ? errno : fallback;
}

// Back to length bytes; a device that cannot be cut stays as it is.
void CutTo(std::FILE* file, long length) {
#ifdef _WIN32
    _chsize_s(_fileno(file), length);
#else
    if (ftruncate(fileno(file), length) != 0) return;
#endif
}

}  // namespace

int AppendToFile(const std::string& path, const std::string& bytes) {
    errno = 0;
    const FilePtr file(std::fopen(path.c_str(), "r+b"));
    if (!file) return ErrnoOr(EIO);
    if (std::fseek(file.get(), 0, SEEK_END) != 0) return ErrnoOr(EIO);
    const long length = std::ftell(file.get());
    if (length < 0) return ErrnoOr(EIO);
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                         std::fflush(file.get()) == 0;
    if (written) return 0;
    const int error = ErrnoOr(EIO);
    CutTo(file.get(), length);
    return error;
}

}  // namespace fileio
