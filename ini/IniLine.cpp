// Parsing INI lines; every search walks whole Shift-JIS characters so that a trail byte such as
// 0x5C or 0x5D is never taken for a delimiter.
#include "IniLine.h"

#include <cstring>

#include "IniFile.h"
#include "JString.h"

namespace ini::detail {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

size_t SkipBlanks(const std::string& text, size_t pos) {
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    return pos;
}

ParsedLine ParseSection(const std::string& trimmed) {
    ParsedLine line;
    line.kind = LineKind::kSection;
    const size_t close = FindChar(trimmed, 1, ']');
    line.name = TrimBlanks(trimmed.substr(1, close == std::string::npos ? close : close - 1));
    return line;
}

}  // namespace

std::string TrimBlanks(const std::string& text) {
    // Spaces and tabs are never trail bytes, so trimming bytes cannot split a character.
    const char* begin = text.c_str();
    const char* end = begin + std::strlen(begin);
    while (begin < end && IsBlank(*begin)) ++begin;
    while (end > begin && IsBlank(end[-1])) --end;
    return std::string(begin, end);
}

bool SameName(const std::string& a, const std::string& b) {
    return jstr::JUpperCase(TrimBlanks(a)) == jstr::JUpperCase(TrimBlanks(b));
}

size_t FindChar(const std::string& text, size_t from, char c) {
    const char* start = text.c_str();
    const char* pos = start + from;
    while (*pos != '\0') {
        if (*pos == c) return static_cast<size_t>(pos - start);
        jstr::JNextChar(pos);
    }
    return std::string::npos;
}

ParsedLine ParseLine(const std::string& text) {
    const std::string trimmed = TrimBlanks(text);
    if (trimmed.empty() || trimmed[0] == ';') return ParsedLine{};
    if (trimmed[0] == '[') return ParseSection(trimmed);
    const size_t equals = FindChar(text, 0, '=');
    if (equals == std::string::npos) return ParsedLine{};
    ParsedLine line;
    line.name = TrimBlanks(text.substr(0, equals));
    if (line.name.empty()) return ParsedLine{};
    line.kind = LineKind::kEntry;
    line.valueStart = SkipBlanks(text, equals + 1);
    line.value = TrimBlanks(text.substr(equals + 1));
    return line;
}

std::string ValueAsRead(const std::string& value) {
    std::string unquoted = value;
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    if (quoted) unquoted = value.substr(1, value.size() - 2);
    const char* start = unquoted.c_str();
    const char* pos = start;
    const char* next = pos;
    while (jstr::JNextChar(next) != 0 && static_cast<size_t>(next - start) <= kMaxValueBytes) {
        pos = next;
    }
    return std::string(start, pos);
}

}  // namespace ini::detail
