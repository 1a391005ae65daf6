// Removing blank characters (control characters, space, DEL, full-width space) at the ends.
#include "jString.h"

namespace jstr {

namespace {

enum class TrimMode { kBoth, kLeft, kRight };

std::string TrimBlanks(const std::string& text, TrimMode mode) {
    const bool dropLeading = mode != TrimMode::kRight;
    const bool dropTrailing = mode != TrimMode::kLeft;
    std::string result;
    const char* pos = text.c_str();
    bool seenNonBlank = false;
    size_t blankRunStart = std::string::npos;  // where the current run of blanks began in result
    while (*pos != '\0') {
        const bool blank = JIsBlankChar(pos);
        if (blank && !seenNonBlank && dropLeading) {
            JNextChar(pos);
            continue;
        }
        if (!blank) {
            seenNonBlank = true;
            blankRunStart = std::string::npos;
        } else if (blankRunStart == std::string::npos) {
            blankRunStart = result.size();
        }
        JCopyChar(result, pos, true);
    }
    if (dropTrailing && blankRunStart != std::string::npos) result.resize(blankRunStart);
    return result;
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
