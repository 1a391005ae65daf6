#include "PollChanges.h"

#include "ScannedKeyCodes.h"

namespace recorder {

std::vector<InputChange> PollChanges(const KeyStates& previous, const KeyReader& read,
                                     std::uint32_t timeMs, ScreenPoint pointer) {
    std::vector<InputChange> releases, presses, tapReleases;
    for (int code : automation::ScannedKeyCodes()) {
        const KeyReading now = read(code);
        const bool before = previous[static_cast<std::size_t>(code)];
        if (before && !now.down) {
            releases.push_back({code, false, timeMs, pointer, {}});
        } else if (!before && now.down) {
            presses.push_back({code, true, timeMs, pointer, {}});
        } else if (!before && now.pressedSince) {
            presses.push_back({code, true, timeMs, pointer, {}});
            tapReleases.push_back({code, false, timeMs, pointer, {}});
        }
    }
    releases.insert(releases.end(), presses.begin(), presses.end());
    releases.insert(releases.end(), tapReleases.begin(), tapReleases.end());
    return releases;
}

}  // namespace recorder
