#include "KeyNames.h"

#include "Conversion.h"
#include "LispError.h"

namespace automation {
namespace {

struct KeyName {
    std::string_view name;
    int code;
};

constexpr KeyName kKeyNames[] = {
    {"ESC", 27},         {"LCLICK", 1},   {"MCLICK", 4},      {"RCLICK", 2},       {"CTRL", 17},
    {"SHIFT", 16},       {"ALT", 18},     {"INS", 45},        {"DEL", 46},         {"BS", 8},
    {"TAB", 9},          {"SPACE", 32},   {"RET", 13},        {"UP", 38},          {"DOWN", 40},
    {"LEFT", 37},        {"RIGHT", 39},   {"F1", 112},        {"F2", 113},         {"F3", 114},
    {"F4", 115},         {"F5", 116},     {"F6", 117},        {"F7", 118},         {"F8", 119},
    {"F9", 120},         {"F10", 121},    {"F11", 122},       {"F12", 123},        {"BREAK", 3},
    {"PAUSE", 19},       {"PAGEUP", 33},  {"PAGEDOWN", 34},   {"END", 35},         {"HOME", 36},
    {"PRINTSCREEN", 44}, {"CAPS", 20},    {"NUMLOCK", 144},   {"SCROLLLOCK", 145}, {"KANA", 21},
    {"ROMAJI", 22},      {"ZENKAKU", 23}, {"HIRAGANA", 24},   {"KANJI", 25},       {"HENKAN", 28},
    {"MUHENKAN", 29},    {"CLEAR", 12},   {"SELECT", 41},     {"EXECUTE", 43},     {"HELP", 47},
    {"NUM0", 96},        {"NUM1", 97},    {"NUM2", 98},       {"NUM3", 99},        {"NUM4", 100},
    {"NUM5", 101},       {"NUM6", 102},   {"NUM7", 103},      {"NUM8", 104},       {"NUM9", 105},
    {"NUM*", 106},       {"NUM+", 107},   {"SEPARATER", 108}, {"NUM-", 109},       {"NUM.", 110},
    {"NUM/", 111},
};

constexpr std::string_view kCodePrefix = "CODE-";

// The number after "CODE-", read by the standard integer conversion; -1 when it is none.
int CodeNumber(std::string_view digits) {
    try {
        return lisp::StrToInt(digits);
    } catch (const lisp::LispError&) {
        return -1;
    }
}

}  // namespace

int KeyNameToCode(host::Host& host, std::string_view name) {
    for (const KeyName& key : kKeyNames) {
        if (key.name == name) return key.code;
    }
    if (name == "SEMICOLON") return host.ScanKey(';') & 0xFF;
    if (name.substr(0, kCodePrefix.size()) == kCodePrefix) {
        return CodeNumber(name.substr(kCodePrefix.size()));
    }
    return -1;
}

bool IsExtendedKeyCode(int code) {
    return code == 3 || (code >= 16 && code <= 18) || (code >= 33 && code <= 40) || code == 44 ||
           code == 45 || code == 46 || code == 111 || code == 144;
}

}  // namespace automation
