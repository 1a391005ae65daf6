// Splitting at and replacing occurrences of a text, matching only at character boundaries.
#include <cstring>
#include <stdexcept>

#include "JString.h"

namespace jstr {

std::string JCutToken(std::string& text, const std::string& separator) {
    const char* start = text.c_str();
    const char* sep = separator.c_str();
    const char* pos = start;
    if (*sep != '\0') {
        while (*pos != '\0' && !JStartsWith(pos, sep)) JNextChar(pos);
    }
    if (*sep == '\0' || *pos == '\0') {
        std::string token = start;
        text.clear();
        return token;
    }
    std::string token(start, static_cast<size_t>(pos - start));
    std::string rest = pos + std::strlen(sep);
    text = std::move(rest);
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
