#include "FileText.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "JString.h"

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

namespace {

// The file's bytes; false when it cannot be read.
bool ReadBytes(const std::string& name, std::string& bytes) {
    const File file(std::fopen(name.c_str(), "rb"));
    if (!file) return false;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
    return std::ferror(file.get()) == 0;
}

// Lines ending at CR, and at a lone LF too when loneLfEnds; an LF right after a CR belongs to the
// line end. (Each end byte is searched for on its own: a search for one byte is the fast one.)
std::vector<std::string> SplitLines(std::string_view bytes, bool loneLfEnds) {
    std::vector<std::string> lines;
    const std::size_t stop = bytes.find('\x1a');
    if (stop != std::string_view::npos) bytes = bytes.substr(0, stop);
    const std::size_t none = std::string_view::npos;
    std::size_t start = 0;
    std::size_t cr = bytes.find('\r');
    std::size_t lf = loneLfEnds ? bytes.find('\n') : none;
    while (start < bytes.size()) {
        if (cr != none && cr < start) cr = bytes.find('\r', start);
        if (lf != none && lf < start) lf = bytes.find('\n', start);
        const std::size_t end = std::min(cr, lf);
        if (end == none) {
            lines.emplace_back(bytes.substr(start));
            break;
        }
        lines.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
        if (end == cr && start < bytes.size() && bytes[start] == '\n') ++start;
    }
    return lines;
}

}  // namespace

std::vector<std::string> SplitTextLines(std::string_view bytes) {
    return SplitLines(bytes, false);
}

bool ReadSourceLines(const std::string& name, std::vector<std::string>& lines) {
    std::string bytes;
    if (!ReadBytes(name, bytes)) return false;
    lines = SplitSourceLines(bytes);
    return true;
}

std::vector<std::string> SplitSourceLines(std::string_view bytes) {
    return SplitLines(bytes, true);
}

}  // namespace lisp
