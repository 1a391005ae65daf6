#include "StoreFile.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "AppendFile.h"
#include "FileText.h"
#include "JString.h"
#include "LispError.h"
#include "ReplaceFile.h"

namespace lisp {

namespace {

// The directory part of a path up to its last separator ("" for a bare name), for telling a
// missing file from a missing directory. A backslash can be the trail byte of a double-byte
// character, so the path is walked by characters.
std::string DirectoryOf(const std::string& path) {
    std::size_t end = 0;
    for (const char* pos = path.c_str(); *pos != '\0';) {
        const bool separator = *pos == '/' || *pos == '\\';
        jstr::JNextChar(pos);
        if (separator) end = static_cast<std::size_t>(pos - path.c_str());
    }
    return path.substr(0, end);
}

bool DirectoryExists(const std::string& directory) {
    return directory.empty() || fileio::Exists(directory + ".");
}

// The platform's input/output error for a failed operation on path (errno as it failed).
[[noreturn]] void FailIo(const std::string& path, int error) {
    switch (error) {
        case ENOENT:
            throw LispError::Platform(DirectoryExists(DirectoryOf(path)) ? "ﾌｧｲﾙが見つかりません"
                                                                         : "不正なﾌｧｲﾙ名です");
        case ENOTDIR:
        case ENAMETOOLONG:
        case EINVAL:
            throw LispError::Platform("不正なﾌｧｲﾙ名です");
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
            throw LispError::Platform("ﾌｧｲﾙへのｱｸｾｽが拒否されました");
        case ENOSPC:
        case EFBIG:
            throw LispError::Platform("ﾃﾞｨｽｸがいっぱいです");
        default:
            throw LispError::Platform("I/O ｴﾗｰ (" + std::to_string(error) + ")");
    }
}

void WriteLines(std::FILE* file, const std::string& path, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        errno = 0;
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size() ||
            std::fwrite("\r\n", 1, 2, file) != 2) {
            FailIo(path, errno);
        }
    }
    errno = 0;
    if (std::fflush(file) != 0) FailIo(path, errno);
}

// An empty name names no file (the C library would take it for the current directory's
// entry or fail in its own ways).
void CheckName(const std::string& path) {
    if (path.empty()) FailIo(path, EINVAL);
}

// After a failed read only the lines whose end was read count.
std::size_t CompleteLinesSize(const std::string& bytes) {
    const std::size_t lastEnd = bytes.find_last_of('\r');
    return lastEnd == std::string::npos ? 0 : lastEnd + 1;
}

}  // namespace

void ReadStoreFile(const std::string& path, std::vector<std::string>& lines,
                   const FileReader& reader) {
    std::string bytes;
    const fileio::ReadResult read = ReadFileBytes(path, bytes, reader);
    const bool failed = read.outcome != fileio::ReadOutcome::kRead;
    if (failed) bytes.resize(CompleteLinesSize(bytes));
    lines = SplitTextLines(bytes);
    if (failed) FailIo(path, read.error);
}

// The new lines go to a new file first, so that a failure leaves the old file as it was; a
// directory or a read-only file keeps the platform's refusal.
void RewriteStoreFile(const std::string& path, const std::vector<std::string>& lines) {
    CheckName(path);
    fileio::FileReplacement replacement(path);
    if (replacement.Error() != 0) FailIo(path, replacement.Error());
    WriteLines(replacement.File(), path, lines);
    if (const int error = replacement.Commit()) FailIo(path, error);
}

// A read-only file is refused here too, as Windows refuses to open one for writing. The lines
// go in as one piece: an append that fails leaves the file as it was.
void AppendStoreFile(const std::string& path, const std::vector<std::string>& lines) {
    CheckName(path);
    if (fileio::IsReadOnly(path)) FailIo(path, EACCES);
    std::string bytes;
    for (const std::string& line : lines) bytes.append(line).append("\r\n");
    if (const int error = fileio::AppendToFile(path, bytes)) FailIo(path, error);
}

}  // namespace lisp
