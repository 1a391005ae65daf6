#include "OwnWindowClick.h"

#include <climits>

#include "JString.h"

namespace recorder {
namespace {

// A whole word of optionally signed decimal digits; 0 for anything else, a number out of the
// 32-bit range included.
int DecimalOrZero(const std::string& word) {
    const bool signed_ = !word.empty() && (word[0] == '-' || word[0] == '+');
    const size_t first = signed_ ? 1 : 0;
    if (first == word.size()) return 0;
    long long value = 0;
    for (size_t i = first; i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9') return 0;
        value = value * 10 + (word[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) return 0;
    }
    if (word[0] == '-') value = -value;
    return value < INT_MIN || value > INT_MAX ? 0 : static_cast<int>(value);
}

bool IsLeftClickLine(const std::string& line) {
    return (jstr::JCopy(line, 1, 7) == "(click " && jstr::JRightStr(line, 5) == " \"l\")") ||
           (jstr::JCopy(line, 1, 6) == "click " && jstr::JRightStr(line, 4) == " \"l\"");
}

}  // namespace

bool IsOwnWindowClick(const std::vector<std::string>& recording, const WindowBounds& window) {
    if (recording.empty() || !IsLeftClickLine(recording.back())) return false;
    std::string rest = recording.back();
    jstr::JCutToken(rest, " ");  // "(click" or "click"
    const int x = DecimalOrZero(jstr::JCutToken(rest, " "));
    const int y = DecimalOrZero(jstr::JCutToken(rest, " "));
    return window.left <= x && x <= window.left + window.width && window.top <= y &&
           y <= window.top + window.height;
}

}  // namespace recorder
