// Removing blank characters (control characters, space, DEL, full-width space) at the ends.
#include "JString.h"

namespace jstr {

namespace {

enum class TrimMode { kBoth, kLeft, kRight };

std::string TrimBlanks(const std::string& text, TrimMode mode) {
    const char* pos = text.c_str();
    if (mode != TrimMode::kRight) {
        while (*pos != '\0' && JIsBlankChar(pos)) JNextChar(pos);
    }
    const char* const start = pos;
    const char* end = pos;  // just after the last character kept
    while (*pos != '\0') {
        const bool blank = JIsBlankChar(pos);
        JNextChar(pos);
        if (!blank || mode == TrimMode::kLeft) end = pos;
    }
    return std::string(start, end);
}

}  // namespace

std::string JTrim(const std::string& text) {
    return TrimBlanks(text, TrimMode::kBoth);
}

std::string JTrimLeft(const std::string& text) {
    return TrimBlanks(text, TrimMode::kLeft);
}

std::string JTrimRight(const std::string& text) {
    return TrimBlanks(text, TrimMode::kRight);
}

}  // namespace jstr
