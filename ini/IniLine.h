// How one line of an INI file is read: section header, key=value entry, or anything else.
#pragma once

#include <cstddef>
#include <string>

namespace ini::detail {

enum class LineKind { kOther, kSection, kEntry };

struct ParsedLine {
    LineKind kind = LineKind::kOther;
    std::string name;       // section or key name, blanks trimmed
    std::string value;      // entry value, blanks trimmed
    size_t valueStart = 0;  // byte offset of the value in the line (after '=' and blanks)
};

ParsedLine ParseLine(const std::string& text);

// The text up to its first NUL without the spaces and tabs at both ends.
std::string TrimBlanks(const std::string& text);
// True when the names agree apart from ASCII case and surrounding blanks.
bool SameName(const std::string& a, const std::string& b);
// Byte offset of the first character c at or after from, walking whole characters, or npos.
size_t FindChar(const std::string& text, size_t from, char c);
// A value as a read returns it: one pair of enclosing quotes removed, at most kMaxValueBytes
// bytes, never ending in half a double-byte character.
std::string ValueAsRead(const std::string& value);

}  // namespace ini::detail
