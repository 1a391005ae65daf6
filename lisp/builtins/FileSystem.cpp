#include "FileSystem.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "FileSystemOs.h"
#include "FileText.h"
#include "PathText.h"
#include "ReplaceFile.h"

namespace lisp::files {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

bool HasWildcard(const std::string& path) {
    return path.find_first_of("*?") != std::string::npos;
}

bool WriteCopy(std::FILE* source, const std::string& target) {
    std::FILE* out = std::fopen(target.c_str(), "wb");
    if (out == nullptr) return false;
    char buffer[65536];
    bool written = true;
    std::size_t got = 0;
    while (written && (got = std::fread(buffer, 1, sizeof buffer, source)) > 0) {
        written = std::fwrite(buffer, 1, got, out) == got;
    }
    written = written && std::ferror(source) == 0;
    // A full disk may show only when the last buffer is flushed.
    return std::fclose(out) == 0 && written;
}

// Copies the bytes of one file into a new file; nothing is left behind when that fails.
bool CopyBytes(const std::string& from, const std::string& to) {
    const FilePtr source(std::fopen(from.c_str(), "rb"));
    if (!source) return false;
    if (WriteCopy(source.get(), to)) return true;
    std::remove(to.c_str());
    return false;
}

}  // namespace

bool IsDirectory(const std::string& path) {
    return os::DirectoryExists(NativePath(path));
}

bool SearchFindsFile(const std::string& path) {
    return os::FirstMatchIsFile(NativePath(path));
}

bool FileNamed(const std::string& path) {
    return !HasWildcard(path) && os::KindOf(NativePath(path)) == os::Kind::File;
}

bool CopyFileOver(const std::string& from, const std::string& to) {
    const std::string source = NativePath(from);
    const std::string target = NativePath(to);
    if (os::KindOf(source) != os::Kind::File) return false;
    if (os::KindOf(target) == os::Kind::Directory || os::IsReadOnly(target)) return false;
    // Into a new file first, so that a failed copy leaves the old target (and a copy of a file
    // onto itself leaves the file) as it was.
    const std::string temporary = fileio::UnusedSibling(target, ".~copy");
    if (!CopyBytes(source, temporary)) return false;
    os::CopyAccessRights(source, temporary);
    if (fileio::ReplaceFile(temporary, target) == 0) return true;
    std::remove(temporary.c_str());
    return false;
}

bool MoveFileNoReplace(const std::string& from, const std::string& to) {
    const std::string source = NativePath(from);
    const std::string target = NativePath(to);
    if (os::RenameNoReplace(source, target)) return true;
    // A file moves to another volume as a copy; a directory does not.
    if (os::KindOf(source) != os::Kind::File || os::KindOf(target) != os::Kind::None) return false;
    if (!CopyBytes(source, target)) return false;
    os::CopyAccessRights(source, target);
    if (os::RemoveFile(source)) return true;
    std::remove(target.c_str());
    return false;
}

bool DeleteFileOnly(const std::string& path) {
    const std::string native = NativePath(path);
    return os::KindOf(native) != os::Kind::Directory && os::RemoveFile(native);
}

bool MakeDirectory(const std::string& path) {
    return os::MakeDirectory(NativePath(path));
}

bool RemoveEmptyDirectory(const std::string& path) {
    return os::RemoveDirectory(NativePath(path));
}

std::string CurrentDirectory() {
    return paths::WindowsPathText(os::WorkingDirectory());
}

std::optional<std::string> EnvironmentValue(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace lisp::files
