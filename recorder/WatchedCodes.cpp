#include "WatchedCodes.h"

#include <algorithm>

#include "ScannedKeyCodes.h"

namespace recorder {

int WatchedCodeOf(int virtualKey) {
    constexpr int kLeftShift = 160, kRightAlt = 165, kShift = 16;
    if (virtualKey >= kLeftShift && virtualKey <= kRightAlt) {
        return kShift + (virtualKey - kLeftShift) / 2;
    }
    const auto& watched = automation::ScannedKeyCodes();
    return std::binary_search(watched.begin(), watched.end(), virtualKey) ? virtualKey : 0;
}

}  // namespace recorder
