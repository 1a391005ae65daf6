#include "FileText.h"

#include <cstdio>
#include <memory>

#include "jString.h"

namespace lisp {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::string NativePath(std::string_view path) {
    std::string native(path);
#ifndef _WIN32
    for (std::size_t i = 0; i < native.size(); ++i) {
        if (jstr::JIsLeadByte(static_cast<unsigned char>(native[i])) && i + 1 < native.size()) {
            ++i;
        } else if (native[i] == '\\') {
            native[i] = '/';
        }
    }
#endif
    return native;
}

bool FileExists(const std::string& name) {
    if (name.empty()) return false;
    const File file(std::fopen(name.c_str(), "rb"));
    if (!file) return false;
    // A directory opens on some systems but cannot be read.
    std::fgetc(file.get());
    return std::ferror(file.get()) == 0;
}

bool ReadTextLines(const std::string& name, std::vector<std::string>& lines) {
    const File file(std::fopen(name.c_str(), "rb"));
    if (!file) return false;
    std::string bytes;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
    if (std::ferror(file.get())) return false;
    lines = SplitTextLines(bytes);
    return true;
}

std::vector<std::string> SplitTextLines(std::string_view bytes) {
    std::vector<std::string> lines;
    const std::size_t stop = bytes.find('\x1a');
    if (stop != std::string_view::npos) bytes = bytes.substr(0, stop);
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t cr = bytes.find('\r', start);
        if (cr == std::string_view::npos) {
            lines.emplace_back(bytes.substr(start));
            break;
        }
        lines.emplace_back(bytes.substr(start, cr - start));
        start = cr + 1;
        if (start < bytes.size() && bytes[start] == '\n') ++start;
    }
    return lines;
}

}  // namespace lisp
