// The file-system primitives on Windows through the C runtime, whose narrow functions take the
// ANSI code page and map onto the ...A services (rename: MoveFileA, _unlink: DeleteFileA,
// _mkdir: CreateDirectoryA, _rmdir: RemoveDirectoryA, _findfirst: FindFirstFileA).
#ifdef _WIN32

#include <direct.h>
#include <io.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "FileSystemOs.h"
#include "PathText.h"

namespace lisp::files::os {

namespace {

// The runtime's stat refuses a final backslash except on a root ("\", "C:\").
std::string WithoutFinalBackslash(std::string path) {
    while (path.size() > 1 && paths::EndsWithBackslash(path) && path[path.size() - 2] != ':') {
        path.pop_back();
    }
    return path;
}

bool HasWildcard(const std::string& path) {
    return path.find_first_of("*?") != std::string::npos;
}

// The first entry the file search finds for the name; None when it finds nothing.
Kind FirstMatch(const std::string& path) {
    _finddata_t found{};
    const intptr_t search = _findfirst(path.c_str(), &found);
    if (search == -1) return Kind::None;
    _findclose(search);
    return (found.attrib & _A_SUBDIR) != 0 ? Kind::Directory : Kind::File;
}

}  // namespace

// Through the file search, which reads names by characters: the runtime's stat takes the
// second byte of 表 (0x5C) for a final backslash and fails. Roots have no entry to find, so
// they go to stat.
Kind KindOf(const std::string& path) {
    if (path.empty() || HasWildcard(path)) return Kind::None;
    const Kind found = FirstMatch(path);
    if (found != Kind::None) return found;
    struct _stat64 info {};
    if (_stat64(path.c_str(), &info) != 0) return Kind::None;
    return (info.st_mode & _S_IFDIR) != 0 ? Kind::Directory : Kind::File;
}

bool DirectoryExists(const std::string& path) {
    return KindOf(WithoutFinalBackslash(path)) == Kind::Directory;
}

bool FirstMatchIsFile(const std::string& path) {
    return FirstMatch(path) == Kind::File;
}

void CopyAccessRights(const std::string& from, const std::string& to) {
    struct _stat64 info {};
    if (_stat64(from.c_str(), &info) == 0)
        _chmod(to.c_str(), info.st_mode & (_S_IREAD | _S_IWRITE));
}

bool RenameNoReplace(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool RemoveFile(const std::string& path) {
    return _unlink(path.c_str()) == 0;
}

bool MakeDirectory(const std::string& path) {
    return _mkdir(path.c_str()) == 0;
}

bool RemoveDirectory(const std::string& path) {
    return _rmdir(path.c_str()) == 0;
}

std::string WorkingDirectory() {
    const std::unique_ptr<char, decltype(&std::free)> path(_getcwd(nullptr, 0), &std::free);
    return path ? std::string(path.get()) : std::string();
}

}  // namespace lisp::files::os

#endif  // _WIN32
