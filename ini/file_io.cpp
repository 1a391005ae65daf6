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

bool WriteAll(const std::string& path, const std::string& data) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
    const bool closed = std::fclose(file) == 0;  // a full disk may show only at the flush
    return written && closed;
}

// A file that exists but may not be written (read-only) is left alone, as Windows does.
bool MayReplace(const std::string& path) {
    if (!fileio::Exists(path)) return true;
    return FilePtr(std::fopen(path.c_str(), "ab")) != nullptr;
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
    if (!MayReplace(path)) return false;
    const std::string temporary = fileio::UnusedSibling(path, ".~tmp");
    if (!WriteAll(temporary, Text()) || fileio::ReplaceFile(temporary, path) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace ini
