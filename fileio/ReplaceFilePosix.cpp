// The steps of a file replacement on POSIX.
#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "ReplaceFile.h"
#include "ReplaceFileOs.h"

namespace fileio {

bool IsReadOnly(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    return (info.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0;
}

namespace os {

namespace {

// As many links in a row as the system itself follows.
constexpr int kMaxLinks = 40;

// The text of a symbolic link; false with errno set when it cannot be read.
bool ReadLink(const std::string& path, std::string& text) {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t size = readlink(path.c_str(), buffer.data(), buffer.size());
        if (size < 0) return false;
        if (static_cast<std::size_t>(size) < buffer.size()) {
            text.assign(buffer.data(), static_cast<std::size_t>(size));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// The owner is kept where the system allows it (a user may hand a file to a group of their own,
// only the superuser to another user); otherwise the new file stays ours.
void KeepOwner(const std::string& path, const struct stat& info) {
    if (chown(path.c_str(), info.st_uid, info.st_gid) == 0) return;
    if (chown(path.c_str(), static_cast<uid_t>(-1), info.st_gid) == 0) return;
}

}  // namespace

Kind KindOf(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return Kind::None;
    if (S_ISDIR(info.st_mode)) return Kind::Directory;
    return S_ISREG(info.st_mode) ? Kind::File : Kind::Other;
}

std::string FollowLinks(const std::string& path, int& error) {
    std::string current = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat info {};
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        std::string link;
        if (!ReadLink(current, link)) {
            error = errno;
            return current;
        }
        current = !link.empty() && link[0] == '/' ? link : FolderOf(current) + link;
    }
    error = ELOOP;
    return path;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::FILE* CreateExclusive(const std::string& path, bool replacing) {
    const int fd =
        open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
    if (fd < 0) return nullptr;
    std::FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        const int error = errno;
        close(fd);
        unlink(path.c_str());
        errno = error;
    }
    return file;
}

int FlushToDisk(std::FILE* file) {
    return fsync(fileno(file)) == 0 ? 0 : errno;
}

void FlushFolder(const std::string& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

int PutInPlace(const std::string& temporary, const std::string& target,
               const std::string& modeFrom) {
    struct stat info {};
    if (stat((modeFrom.empty() ? target : modeFrom).c_str(), &info) == 0) {
        if (modeFrom.empty()) KeepOwner(temporary, info);
        // After the owner: a change of owner may clear the set-user-ID bits.
        chmod(temporary.c_str(), info.st_mode & 07777);
    }
    errno = 0;
    return std::rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
}

}  // namespace os
}  // namespace fileio

#endif  // _WIN32
