// Loading an INI file and replacing it safely. The C stdio calls take the path bytes as they
// are (the ANSI code page on Windows), so Shift-JIS file names work in both builds.
#include <cerrno>
#include <cstdio>
#include <memory>

#include "IniFile.h"
#include "ReplaceFile.h"

namespace ini {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Reads the whole file; false on a read error (for instance when path is a directory).
bool ReadAll(std::FILE* file, std::string& data) {
    char buffer[4096];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) data.append(buffer, count);
    return std::ferror(file) == 0;
}

}  // namespace

IniFile::LoadResult IniFile::Load(const std::string& path) {
    lines_.clear();
    errno = 0;
    const FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) return errno == ENOENT ? LoadResult::kMissing : LoadResult::kFailed;
    std::string data;
    if (!ReadAll(file.get(), data)) return LoadResult::kFailed;
    SetText(data);
    return LoadResult::kLoaded;
}

bool IniFile::Save(const std::string& path) const {
    fileio::FileReplacement replacement(path);
    if (replacement.Error() != 0) return false;
    const std::string data = Text();
    if (std::fwrite(data.data(), 1, data.size(), replacement.File()) != data.size()) return false;
    return replacement.Commit() == 0;
}

}  // namespace ini
