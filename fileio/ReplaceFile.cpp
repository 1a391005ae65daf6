#include "ReplaceFile.h"

#include <cerrno>
#include <cstdio>

namespace fileio {

bool Exists(const std::string& path) {
    errno = 0;
    if (std::FILE* probe = std::fopen(path.c_str(), "rb")) {
        std::fclose(probe);
        return true;
    }
    // Anything but "no such file" (a directory on Windows, a file we may not read) is there.
    return errno != ENOENT;
}

namespace {

bool IsWritableFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "r+b");
    if (file == nullptr) return false;
    std::fclose(file);
    return true;
}

}  // namespace

std::string UnusedSibling(const std::string& path, const std::string& suffix) {
    constexpr int kTries = 1000;
    const std::string base = path + suffix;
    std::string name = base;
    for (int number = 1; number < kTries && Exists(name); ++number) {
        name = base + std::to_string(number);
    }
    return name;
}

int ReplaceFile(const std::string& source, const std::string& target) {
    errno = 0;
    if (std::rename(source.c_str(), target.c_str()) == 0) return 0;
    const int renameError = errno;
    // Only a file we may write is moved aside; a directory or a read-only file stays where it
    // is, and the rename's own error stands.
    if (!IsWritableFile(target)) return renameError;

    const std::string aside = UnusedSibling(target, ".~old");
    errno = 0;
    if (std::rename(target.c_str(), aside.c_str()) != 0) return errno;
    if (std::rename(source.c_str(), target.c_str()) != 0) {
        const int error = errno;
        std::rename(aside.c_str(), target.c_str());
        return error;
    }
    std::remove(aside.c_str());
    return 0;
}

}  // namespace fileio
