#include "RegexProgram.h"

#include <algorithm>

namespace jstr {

namespace {
constexpr int kFirstDoubleByte = 256;
}  // namespace

void CharClass::AddRange(int low, int high) {
    for (int code = low; code <= std::min(high, kFirstDoubleByte - 1); ++code) {
        singleBytes.set(static_cast<std::size_t>(code));
    }
    if (high >= kFirstDoubleByte) ranges.emplace_back(std::max(low, kFirstDoubleByte), high);
}

void CharClass::Seal() {
    std::sort(ranges.begin(), ranges.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto& range : ranges) {
        if (!merged.empty() && range.first <= merged.back().second + 1) {
            merged.back().second = std::max(merged.back().second, range.second);
        } else {
            merged.push_back(range);
        }
    }
    ranges = std::move(merged);
}

bool CharClass::Matches(int code) const {
    bool inside = false;
    if (code < kFirstDoubleByte) {
        inside = singleBytes.test(static_cast<std::size_t>(code));
    } else {
        // the first range that ends at or after the code, if it also starts at or before it
        const auto range = std::lower_bound(
            ranges.begin(), ranges.end(), code,
            [](const std::pair<int, int>& r, int value) { return r.second < value; });
        inside = range != ranges.end() && range->first <= code;
    }
    return inside != negated;
}

}  // namespace jstr
