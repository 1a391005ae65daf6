#include <cerrno>
#include <climits>
#include <cstdlib>

#include "DryRunErrors.h"
#include "DryRunOptions.h"
#include "Encoding.h"

namespace host {
namespace {

bool LooksLikeGeometry(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789+-, ") == std::string::npos;
}

[[noreturn]] void BadWindow(const std::string& text, const char* why) {
    throw DryRunOptionError("--window \"" + text + "\": " + why);
}

// Reads the four comma-separated integers LEFT,TOP,WIDTH,HEIGHT.
Rect ParseGeometry(const std::string& whole, const std::string& geometry) {
    long values[4];
    const char* pos = geometry.c_str();
    for (int i = 0; i < 4; ++i) {
        char* end = nullptr;
        errno = 0;
        values[i] = std::strtol(pos, &end, 10);
        if (end == pos) BadWindow(whole, "the geometry must be LEFT,TOP,WIDTH,HEIGHT");
        if (errno == ERANGE || values[i] < INT_MIN / 2 || values[i] > INT_MAX / 2) {
            BadWindow(whole, "a coordinate is out of range");
        }
        while (*end == ' ') ++end;
        if (*end != (i < 3 ? ',' : '\0')) {
            BadWindow(whole, "the geometry must be LEFT,TOP,WIDTH,HEIGHT");
        }
        pos = end + 1;
    }
    if (values[2] < 0 || values[3] < 0) BadWindow(whole, "width and height cannot be negative");
    const int left = static_cast<int>(values[0]);
    const int top = static_cast<int>(values[1]);
    return Rect{left, top, left + static_cast<int>(values[2]), top + static_cast<int>(values[3])};
}

// The last "@" that is a character of its own, not the second byte of a double-byte character.
std::string::size_type LastAtSign(const std::string& text) {
    auto found = std::string::npos;
    for (std::string::size_type pos = 0; pos < text.size(); ++pos) {
        if (encoding::IsCp932LeadByte(static_cast<unsigned char>(text[pos]))) {
            ++pos;
        } else if (text[pos] == '@') {
            found = pos;
        }
    }
    return found;
}

}  // namespace

WindowDecl ParseWindowDecl(const std::string& text) {
    const auto at = LastAtSign(text);
    if (at == std::string::npos || !LooksLikeGeometry(text.substr(at + 1))) {
        return WindowDecl{text, Rect{}};
    }
    return WindowDecl{text.substr(0, at), ParseGeometry(text, text.substr(at + 1))};
}

}  // namespace host
