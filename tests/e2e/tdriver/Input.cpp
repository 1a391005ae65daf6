#include "Input.h"

#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "Args.h"

namespace tdriver {

namespace {

constexpr DWORD kClickStepMs = 30;
constexpr DWORD kKeyGapMs = 10;

struct NamedKey {
    const char* name;
    int vk;
};

// The names scripts use for keys that are not a single letter or digit.
constexpr NamedKey kKeyNames[] = {
    {"BACK", VK_BACK},
    {"BACKSPACE", VK_BACK},
    {"TAB", VK_TAB},
    {"RETURN", VK_RETURN},
    {"ENTER", VK_RETURN},
    {"SHIFT", VK_SHIFT},
    {"CONTROL", VK_CONTROL},
    {"CTRL", VK_CONTROL},
    {"MENU", VK_MENU},
    {"ALT", VK_MENU},
    {"PAUSE", VK_PAUSE},
    {"CAPITAL", VK_CAPITAL},
    {"ESCAPE", VK_ESCAPE},
    {"ESC", VK_ESCAPE},
    {"SPACE", VK_SPACE},
    {"PRIOR", VK_PRIOR},
    {"PGUP", VK_PRIOR},
    {"NEXT", VK_NEXT},
    {"PGDN", VK_NEXT},
    {"END", VK_END},
    {"HOME", VK_HOME},
    {"LEFT", VK_LEFT},
    {"UP", VK_UP},
    {"RIGHT", VK_RIGHT},
    {"DOWN", VK_DOWN},
    {"INSERT", VK_INSERT},
    {"DELETE", VK_DELETE},
    {"LSHIFT", VK_LSHIFT},
    {"RSHIFT", VK_RSHIFT},
    {"LCONTROL", VK_LCONTROL},
    {"RCONTROL", VK_RCONTROL},
    {"LMENU", VK_LMENU},
    {"RMENU", VK_RMENU},
    {"LWIN", VK_LWIN},
    {"RWIN", VK_RWIN},
    {"APPS", VK_APPS},
    {"CONVERT", VK_CONVERT},
    {"NONCONVERT", VK_NONCONVERT},
    {"KANJI", VK_KANJI},
    {"NUMLOCK", VK_NUMLOCK},
    {"SCROLL", VK_SCROLL},
    {"MULTIPLY", VK_MULTIPLY},
    {"ADD", VK_ADD},
    {"SUBTRACT", VK_SUBTRACT},
    {"DECIMAL", VK_DECIMAL},
    {"DIVIDE", VK_DIVIDE},
};

// Keys whose scan code carries the E0 prefix on a real keyboard.
bool IsExtendedKey(int vk) {
    switch (vk) {
        case VK_PRIOR:
        case VK_NEXT:
        case VK_END:
        case VK_HOME:
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
        case VK_INSERT:
        case VK_DELETE:
        case VK_RCONTROL:
        case VK_RMENU:
        case VK_LWIN:
        case VK_RWIN:
        case VK_APPS:
        case VK_DIVIDE:
        case VK_NUMLOCK:
            return true;
        default:
            return false;
    }
}

void SendKey(int vk, bool up) {
    const BYTE scan = static_cast<BYTE>(MapVirtualKeyA(static_cast<UINT>(vk), MAPVK_VK_TO_VSC));
    DWORD flags = up ? KEYEVENTF_KEYUP : 0;
    if (IsExtendedKey(vk)) flags |= KEYEVENTF_EXTENDEDKEY;
    keybd_event(static_cast<BYTE>(vk), scan, flags, 0);
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// F1..F24 by number.
int FunctionKey(const std::string& name) {
    if (name.size() < 2 || name[0] != 'F') return 0;
    for (size_t i = 1; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
    }
    int n = std::atoi(name.c_str() + 1);
    return n >= 1 && n <= 24 ? VK_F1 + n - 1 : 0;
}

int NumpadKey(const std::string& name) {
    const std::string prefix = "NUMPAD";
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return 0;
    char digit = name.back();
    return std::isdigit(static_cast<unsigned char>(digit)) ? VK_NUMPAD0 + (digit - '0') : 0;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

struct TypedKey {
    int vk;
    bool shift, control, alt;
};

TypedKey KeyForChar(unsigned char c) {
    if (c == '\n') return {VK_RETURN, false, false, false};
    if (IsDBCSLeadByte(c)) {
        throw std::runtime_error("cannot type double-byte characters; use settext");
    }
    const SHORT scan = VkKeyScanA(static_cast<CHAR>(c));
    if (scan == -1) {
        char text[80];
        std::snprintf(text, sizeof text, "the keyboard layout has no key for byte 0x%02X", c);
        throw std::runtime_error(text);
    }
    const int state = HIBYTE(scan);
    return {LOBYTE(scan), (state & 1) != 0, (state & 2) != 0, (state & 4) != 0};
}

}  // namespace

void Click(int x, int y, bool rightButton) {
    if (!SetCursorPos(x, y)) throw std::runtime_error("SetCursorPos failed");
    Sleep(kClickStepMs);
    mouse_event(rightButton ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    Sleep(kClickStepMs);
    mouse_event(rightButton ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    Sleep(kClickStepMs);
}

void KeyDown(int vk) {
    SendKey(vk, false);
}
void KeyUp(int vk) {
    SendKey(vk, true);
}

void PressChord(const KeyChord& chord, int holdMs) {
    for (size_t i = 0; i < chord.size(); ++i) {
        KeyDown(chord[i]);
        Sleep(i + 1 < chord.size() ? kKeyGapMs : static_cast<DWORD>(holdMs));
    }
    for (size_t i = chord.size(); i-- > 0;) {
        KeyUp(chord[i]);
        Sleep(kKeyGapMs);
    }
}

int ParseKey(const std::string& name) {
    if (name.empty()) throw std::runtime_error("empty key name");
    if (std::isdigit(static_cast<unsigned char>(name[0]))) {
        if (name.size() == 1) return name[0];  // the digit key itself
        int vk = ParseInt(name, "key");
        if (vk < 1 || vk > 254) throw std::runtime_error("key code out of range: " + name);
        return vk;
    }
    const std::string upper = Upper(name);
    if (upper.size() == 1 && std::isalpha(static_cast<unsigned char>(upper[0]))) return upper[0];
    for (const NamedKey& key : kKeyNames) {
        if (upper == key.name) return key.vk;
    }
    if (int vk = FunctionKey(upper)) return vk;
    if (int vk = NumpadKey(upper)) return vk;
    throw std::runtime_error("unknown key name: " + name);
}

std::vector<KeyChord> ParseKeyList(const std::string& text) {
    std::vector<KeyChord> chords;
    for (const std::string& item : Split(text, ',')) {
        KeyChord chord;
        for (const std::string& name : Split(item, '+')) chord.push_back(ParseKey(name));
        chords.push_back(chord);
    }
    return chords;
}

void TypeText(const std::string& text, int holdMs) {
    std::vector<TypedKey> keys;
    for (char c : text) keys.push_back(KeyForChar(static_cast<unsigned char>(c)));
    for (const TypedKey& key : keys) {
        KeyChord chord;
        if (key.control) chord.push_back(VK_CONTROL);
        if (key.alt) chord.push_back(VK_MENU);
        if (key.shift) chord.push_back(VK_SHIFT);
        chord.push_back(key.vk);
        PressChord(chord, holdMs);
    }
}

}  // namespace tdriver
