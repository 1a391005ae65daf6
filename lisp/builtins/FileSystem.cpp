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

// Copies the rest of source into out; false when reading or writing fails.
bool CopyStream(std::FILE* source, std::FILE* out) {
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, source)) > 0) {
        if (std::fwrite(buffer, 1, got, out) != got) return false;
    }
    return std::ferror(source) == 0;
}

// Copies the bytes of one file into a new file; nothing is left behind when that fails.
bool CopyBytes(const std::string& from, const std::string& to) {
    const FilePtr source(std::fopen(from.c_str(), "rb"));
    if (!source) return false;
    std::FILE* out = std::fopen(to.c_str(), "wb");
    if (out == nullptr) return false;
    const bool copied = CopyStream(source.get(), out);
    // A full disk may show only when the last buffer is flushed.
    if (std::fclose(out) == 0 && copied) return true;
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

// Into a new file first, so that a failed copy leaves the old target (and a copy of a file onto
// itself leaves the file) as it was; a directory or a read-only file is never replaced.
// Only a regular file is copied: a device or a pipe could fill the disk or never end.
bool CopyFileOver(const std::string& from, const std::string& to) {
    const std::string source = NativePath(from);
    if (!fileio::IsRegularFile(source)) return false;
    fileio::FileReplacement replacement(NativePath(to));
    if (replacement.Error() != 0) return false;
    const FilePtr in(std::fopen(source.c_str(), "rb"));
    if (!in || !CopyStream(in.get(), replacement.File())) return false;
    replacement.TakeModeFrom(source);
    return replacement.Commit() == 0;
}

bool MoveFileNoReplace(const std::string& from, const std::string& to) {
    const std::string source = NativePath(from);
    const std::string target = NativePath(to);
    if (os::RenameNoReplace(source, target)) return true;
    // A file moves to another volume as a copy; a directory does not.
    if (!fileio::IsRegularFile(source) || os::KindOf(target) != os::Kind::None) return false;
    if (!CopyBytes(source, target)) return false;
    os::CopyAccessRights(source, target);
    if (os::RemoveFile(source)) return true;
    std::remove(target.c_str());
    return false;
}

// A read-only file stays, as DeleteFileA refuses it whoever asks.
bool DeleteFileOnly(const std::string& path) {
    const std::string native = NativePath(path);
    return os::KindOf(native) != os::Kind::Directory && !fileio::IsReadOnly(native) &&
           os::RemoveFile(native);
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
