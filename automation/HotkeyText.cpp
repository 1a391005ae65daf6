#include "HotkeyText.h"

#include <array>
#include <string_view>

#include "JString.h"
#include "KeyNames.h"

namespace automation {
namespace {

struct ModifierName {
    std::string_view name;  // upper case
    unsigned bit;
};

constexpr std::array<ModifierName, 4> kModifiers{{
    {"CTRL", host::kHotkeyCtrl},
    {"ALT", host::kHotkeyAlt},
    {"SHIFT", host::kHotkeyShift},
    {"WIN", host::kHotkeyWin},
}};

// Keys that cannot end a hotkey: the mouse buttons and the modifiers themselves.
constexpr std::array<int, 10> kNoHotkeyKeys{1, 2, 4, 16, 17, 18, 91, 92, 160, 161};

std::optional<unsigned> ModifierBit(std::string_view upperName) {
    for (const ModifierName& modifier : kModifiers) {
        if (modifier.name == upperName) return modifier.bit;
    }
    return std::nullopt;
}

bool CanEndHotkey(int vk) {
    if (vk <= 0 || vk > 254) return false;
    for (int refused : kNoHotkeyKeys) {
        if (vk == refused) return false;
    }
    return true;
}

// The key part: one single-byte character, or "[" name "]".
std::optional<int> KeyOf(host::Host& host, const std::string& key) {
    if (key.size() >= 3 && key.front() == '[' && key.back() == ']') {
        const std::string name = jstr::JUpperCase(key.substr(1, key.size() - 2));
        return KeyNameToCode(host, name);
    }
    if (key.size() != 1 || static_cast<unsigned char>(key[0]) >= 0x80) return std::nullopt;
    const int scanned = host.ScanKey(key[0]);
    if (scanned == -1) return std::nullopt;
    return scanned & 0xFF;
}

}  // namespace

std::optional<Hotkey> ParseHotkeyText(host::Host& host, const std::string& text) {
    Hotkey hotkey;
    std::size_t from = 0;
    // Each "+" ends a modifier, except where the rest is the key "+" itself.
    for (std::size_t plus = text.find('+'); plus != std::string::npos && plus + 1 < text.size();
         plus = text.find('+', from)) {
        const std::optional<unsigned> bit =
            ModifierBit(jstr::JUpperCase(text.substr(from, plus - from)));
        if (!bit) break;
        if (hotkey.modifiers & *bit) return std::nullopt;
        hotkey.modifiers |= *bit;
        from = plus + 1;
    }
    const std::optional<int> vk = KeyOf(host, text.substr(from));
    if (!vk || !CanEndHotkey(*vk)) return std::nullopt;
    hotkey.vk = *vk;
    return hotkey;
}

bool HotkeyModifiersHeld(host::Host& host, unsigned modifiers) {
    constexpr int kVkShift = 16, kVkControl = 17, kVkMenu = 18, kVkLeftWin = 91, kVkRightWin = 92;
    return ((modifiers & host::kHotkeyCtrl) && host.IsKeyDown(kVkControl)) ||
           ((modifiers & host::kHotkeyAlt) && host.IsKeyDown(kVkMenu)) ||
           ((modifiers & host::kHotkeyShift) && host.IsKeyDown(kVkShift)) ||
           ((modifiers & host::kHotkeyWin) &&
            (host.IsKeyDown(kVkLeftWin) || host.IsKeyDown(kVkRightWin)));
}

}  // namespace automation
