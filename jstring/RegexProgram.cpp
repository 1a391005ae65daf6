#include "RegexProgram.h"

#include <algorithm>

namespace jstr {

void CharClass::AddRange(int low, int high) {
    for (int code = low; code <= std::min(high, 127); ++code) ascii.set(static_cast<std::size_t>(code));
    if (high >= 128) ranges.emplace_back(std::max(low, 128), high);
}

bool CharClass::Matches(int code) const {
    bool inside = false;
    if (code < 128) {
        inside = ascii.test(static_cast<std::size_t>(code));
    } else {
        inside = std::any_of(ranges.begin(), ranges.end(), [code](const std::pair<int, int>& range) {
            return range.first <= code && code <= range.second;
        });
    }
    return inside != negated;
}

}  // namespace jstr
