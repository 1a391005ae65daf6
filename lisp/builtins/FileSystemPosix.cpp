// The file-system primitives on POSIX, with the Windows behaviour the scripts expect.
#ifndef _WIN32

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "FileSystemOs.h"
#include "JString.h"

namespace lisp::files::os {

namespace {

bool HasWildcard(const std::string& name) {
    return name.find_first_of("*?") != std::string::npos;
}

char FoldByte(char ch) {
    return jstr::JUpperByte(ch);
}

// Windows name matching: '*' any run of characters, '?' one character (a double-byte character
// counts as one), single-byte letters without regard to case.
bool Matches(const char* pattern, const char* name) {
    while (*pattern != '\0') {
        if (*pattern == '*') {
            ++pattern;
            for (const char* rest = name;; jstr::JNextChar(rest)) {
                if (Matches(pattern, rest)) return true;
                if (*rest == '\0') return false;
            }
        }
        if (*name == '\0') return false;
        if (*pattern == '?') {
            ++pattern;
            jstr::JNextChar(name);
            continue;
        }
        const char* patternChar = pattern;
        const char* nameChar = name;
        const int patternBytes = jstr::JNextChar(pattern);
        if (patternBytes != jstr::JNextChar(name)) return false;
        if (patternBytes == 1 ? FoldByte(*patternChar) != FoldByte(*nameChar)
                              : std::string(patternChar, 2) != std::string(nameChar, 2)) {
            return false;
        }
    }
    return *name == '\0';
}

// "*.*" and every pattern ending in ".*" also match names without a dot, as on Windows.
bool WindowsMatches(const std::string& pattern, const std::string& name) {
    if (Matches(pattern.c_str(), name.c_str())) return true;
    const std::size_t size = pattern.size();
    return size >= 2 && pattern.compare(size - 2, 2, ".*") == 0 &&
           name.find('.') == std::string::npos &&
           Matches(pattern.substr(0, size - 2).c_str(), name.c_str());
}

// The search order of the Windows file systems: "." and ".." first, then by name, letters
// without regard to case.
bool SearchOrder(const std::string& a, const std::string& b) {
    auto rank = [](const std::string& n) { return n == "." ? 0 : n == ".." ? 1 : 2; };
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    return jstr::JUpperCase(a) < jstr::JUpperCase(b);
}

bool FirstWildcardMatchIsFile(const std::string& folder, const std::string& pattern) {
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return false;
    std::vector<std::string> matches;
    while (const dirent* entry = readdir(dir)) {
        if (WindowsMatches(pattern, entry->d_name)) matches.emplace_back(entry->d_name);
    }
    closedir(dir);
    if (matches.empty()) return false;
    const std::string first = *std::min_element(matches.begin(), matches.end(), SearchOrder);
    return KindOf(folder + "/" + first) == Kind::File;
}

}  // namespace

Kind KindOf(const std::string& path) {
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) != 0) return Kind::None;
    return S_ISDIR(info.st_mode) ? Kind::Directory : Kind::File;
}

bool DirectoryExists(const std::string& path) {
    return KindOf(path) == Kind::Directory;
}

bool FirstMatchIsFile(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (!HasWildcard(name)) return KindOf(path) == Kind::File;
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    return FirstWildcardMatchIsFile(folder, name);
}

void CopyAccessRights(const std::string& from, const std::string& to) {
    struct stat info {};
    if (stat(from.c_str(), &info) == 0) chmod(to.c_str(), info.st_mode & 07777);
}

// Atomic where the file system can refuse the replacement itself; elsewhere the target is
// looked for first.
bool RenameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    struct stat info {};
    if (lstat(to.c_str(), &info) == 0 || errno != ENOENT) return false;
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool RemoveFile(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

bool MakeDirectory(const std::string& path) {
    return mkdir(path.c_str(), 0777) == 0;
}

bool RemoveDirectory(const std::string& path) {
    return rmdir(path.c_str()) == 0;
}

std::string WorkingDirectory() {
    std::vector<char> buffer(256);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return std::string();
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

}  // namespace lisp::files::os

#endif  // _WIN32
