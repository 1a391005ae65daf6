#include "FileText.h"

#include <algorithm>

#include "JString.h"
#include "LispError.h"
#include "ReplaceFile.h"
#include "Text.h"

namespace lisp {

// A file read whole becomes one text.
static_assert(fileio::kMaxFileBytes == kMaxTextLength);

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
    return !name.empty() && fileio::ExistsAsFile(name);
}

void CheckNotRefused(fileio::ReadOutcome outcome, const std::string& name,
                     const FileReader& reader) {
    if (outcome == fileio::ReadOutcome::kNotRegular) {
        throw LispError(reader.location, reader.routine, "通常のファイルではありません", name);
    }
    if (outcome == fileio::ReadOutcome::kTooLarge) {
        throw LispError(
            reader.location, reader.routine,
            "ファイルが大きすぎます (最大 " + std::to_string(fileio::kMaxFileBytes) + " バイト)",
            name);
    }
}

fileio::ReadResult ReadFileBytes(const std::string& name, std::string& bytes,
                                 const FileReader& reader) {
    const fileio::ReadResult result = fileio::ReadRegularFile(name, bytes);
    CheckNotRefused(result.outcome, name, reader);
    return result;
}

namespace {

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

bool ReadSourceLines(const std::string& name, std::vector<std::string>& lines,
                     const FileReader& reader) {
    std::string bytes;
    if (ReadFileBytes(name, bytes, reader).outcome != fileio::ReadOutcome::kRead) return false;
    lines = SplitSourceLines(bytes);
    return true;
}

std::vector<std::string> SplitSourceLines(std::string_view bytes) {
    return SplitLines(bytes, true);
}

}  // namespace lisp
