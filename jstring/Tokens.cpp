// Splitting at and replacing occurrences of a text, matching only at character boundaries.
#include <cstring>
#include <stdexcept>

#include "JString.h"

namespace jstr {

std::string JCutToken(const char*& text, const char* separator) {
    const char* start = text;
    const char* pos = start;
    if (*separator != '\0') {
        while (*pos != '\0' && !JStartsWith(pos, separator)) JNextChar(pos);
    }
    if (*separator == '\0' || *pos == '\0') {
        text = start + std::strlen(start);
        return std::string(start, static_cast<size_t>(text - start));
    }
    text = pos + std::strlen(separator);
    return std::string(start, static_cast<size_t>(pos - start));
}

std::string JCutToken(std::string& text, const std::string& separator) {
    const char* rest = text.c_str();
    std::string token = JCutToken(rest, separator.c_str());
    text.assign(rest);  // a part of itself: assign copies it first
    return token;
}

std::string JReplaceAll(const std::string& text, const std::string& find,
                        const std::string& replacement, std::size_t maxBytes) {
    const char* pos = text.c_str();
    const char* pattern = find.c_str();
    if (*pattern == '\0') return pos;
    // An occurrence is skipped by as many characters as find has, so a find text ending in a lone
    // lead byte consumes the whole double-byte character it matched and the walk stays aligned.
    const int findChars = JLength(find);
    std::string result;
    while (*pos != '\0') {
        if (JStartsWith(pos, pattern)) {
            result += replacement.c_str();
            for (int i = 0; i < findChars; ++i) JNextChar(pos);
        } else {
            JCopyChar(result, pos, true);
        }
        if (result.size() > maxBytes) throw std::length_error("replaced text too long");
    }
    return result;
}

}  // namespace jstr
