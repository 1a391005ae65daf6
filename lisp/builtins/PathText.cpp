#include "PathText.h"

#include "JString.h"

namespace lisp::paths {

namespace {

// Byte offset just after the last backslash or colon, 0 when there is none.
std::size_t AfterLastSeparator(const std::string& path) {
    std::size_t after = 0;
    const char* pos = path.c_str();
    const char* const start = pos;
    while (*pos != '\0') {
        const char ch = *pos;
        if (jstr::JNextChar(pos) == 1 && (ch == '\\' || ch == ':')) {
            after = static_cast<std::size_t>(pos - start);
        }
    }
    return after;
}

}  // namespace

std::string DirectoryNameString(const std::string& path) {
    return path.substr(0, AfterLastSeparator(path));
}

std::string FileNameString(const std::string& path) {
    return std::string(path.c_str() + AfterLastSeparator(path));
}

bool EndsWithBackslash(const std::string& path) {
    return jstr::JRightStr(path, 1) == "\\";
}

std::string WithFinalBackslash(const std::string& path) {
    return EndsWithBackslash(path) ? path : path + "\\";
}

std::string WindowsPathText(const std::string& nativePath) {
    std::string text = nativePath;
#ifndef _WIN32
    // '/' (0x2F) is never the second byte of a double-byte character.
    for (char& ch : text) {
        if (ch == '/') ch = '\\';
    }
#endif
    return text;
}

}  // namespace lisp::paths
