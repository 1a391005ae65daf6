#include "OutputFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "JString.h"
#include "PathParts.h"
#include "ReadFile.h"
#include "ReplaceFile.h"

namespace recorder {
namespace {

const std::string kLineEnd = "\r\n";

FileFailure Failure(const char* what, const std::string& path, int error) {
    return std::string(what) + path + kLineEnd + std::strerror(error);
}

// Opens path in mode and writes bytes; the errno of the step that failed, or 0.
int WriteAll(const std::string& path, const char* mode, const std::string& bytes) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (!file) return errno ? errno : EIO;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const int writeError = written ? 0 : (errno ? errno : EIO);
    // A full disk may show only when the buffer is flushed at the close.
    const int closeError = std::fclose(file) == 0 ? 0 : (errno ? errno : EIO);
    return writeError ? writeError : closeError;
}

// The whole file at path; the errno of the failure, or 0. Read as every reader of the system
// reads: a device or a pipe is refused (EINVAL), so is a file above the largest size (EFBIG).
int ReadAll(const std::string& path, std::string& bytes) {
    const fileio::ReadResult read = fileio::ReadRegularFile(path, bytes);
    switch (read.outcome) {
        case fileio::ReadOutcome::kRead:
            return 0;
        case fileio::ReadOutcome::kNotRegular:
            return EINVAL;
        case fileio::ReadOutcome::kTooLarge:
            return EFBIG;
        case fileio::ReadOutcome::kMissing:
        case fileio::ReadOutcome::kFailed:
            break;
    }
    return read.error != 0 ? read.error : EIO;
}

std::string LoadCallOf(const std::string& path) {
    return "(load \"" + path + "\")";
}

}  // namespace

std::string RecordingText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + kLineEnd;
    return text;
}

std::string MenuEntryName(const std::string& path) {
    std::string name = FileNamePart(path);
    return jstr::JCutToken(name, ".");
}

std::string MenuEntryText(const std::string& path) {
    return MenuEntryName(path) + "\t" + LoadCallOf(path) + kLineEnd + kLineEnd;
}

bool MenuListsPath(const std::string& menuText, const std::string& path) {
    const std::string wanted = jstr::JUpperCase(LoadCallOf(path));
    std::size_t begin = 0;
    while (begin < menuText.size()) {
        std::size_t end = menuText.find('\n', begin);
        if (end == std::string::npos) end = menuText.size();
        std::string line = menuText.substr(begin, end - begin);
        begin = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string action = line;
        jstr::JCutToken(action, "\t");
        if (action != line && jstr::JUpperCase(jstr::JTrim(action)) == wanted) return true;
    }
    return false;
}

FileFailure WriteReplacing(const std::string& path, const std::string& bytes) {
    fileio::FileReplacement replacement(path);
    int error = replacement.Error();
    if (!error) {
        errno = 0;
        const bool written =
            std::fwrite(bytes.data(), 1, bytes.size(), replacement.File()) == bytes.size();
        error = written ? replacement.Commit() : (errno ? errno : EIO);
    }
    if (!error) return std::nullopt;
    return Failure("ファイルを書き込めません：", path, error);
}

FileFailure CopyReplacing(const std::string& source, const std::string& target) {
    std::string bytes;
    if (FileFailure failure = ReadWhole(source, bytes)) return failure;
    return WriteReplacing(target, bytes);
}

FileFailure ReadWhole(const std::string& path, std::string& bytes) {
    if (const int error = ReadAll(path, bytes)) {
        return Failure("ファイルを読み込めません：", path, error);
    }
    return std::nullopt;
}

FileFailure AppendTo(const std::string& path, const std::string& bytes) {
    if (const int error = WriteAll(path, "ab", bytes)) {
        return Failure("ファイルに追記できません：", path, error);
    }
    return std::nullopt;
}

}  // namespace recorder
