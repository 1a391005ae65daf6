#include "KeyDisplayNames.h"

#include <utility>

namespace automation {
namespace {

// The fixed entries written before the letters and digits are scanned.
constexpr CodeText kFixedNames[] = {
    {1, "[LCLICK]"},       {2, "[RCLICK]"}, {3, "[BREAK]"},   {4, "[MCLICK]"},
    {8, "[BS]"},           {9, "[TAB]"},    {12, "[CLEAR]"},  {13, "[RET]"},
    {16, "[SHIFT]"},       {17, "[CTRL]"},  {18, "[ALT]"},    {19, "[PAUSE]"},
    {20, "[CAPS]"},        {21, "[KANA]"},  {22, "[ROMAJI]"}, {23, "[ZENKAKU]"},
    {24, "[HIRAGANA]"},    {25, "[KANJI]"}, {27, "[ESC]"},    {28, "[HENKAN]"},
    {29, "[MUHENKAN]"},    {32, "[SPACE]"}, {33, "[PAGEUP]"}, {34, "[PAGEDOWN]"},
    {35, "[END]"},         {36, "[HOME]"},  {37, "[LEFT]"},   {38, "[UP]"},
    {39, "[RIGHT]"},       {40, "[DOWN]"},  {41, "[SELECT]"}, {43, "[EXECUTE]"},
    {44, "[PRINTSCREEN]"}, {45, "[INS]"},   {46, "[DEL]"},    {47, "[HELP]"},
};

// The numeric keypad entries written after the letters and digits.
constexpr CodeText kKeypadNames[] = {
    {106, "[NUM*]"}, {107, "[NUM+]"}, {108, "[SEPARATER]"},
    {109, "[NUM-]"}, {110, "[NUM.]"}, {111, "[NUM/]"},
};

// The punctuation the layout is asked about, each with the text its key gets.
constexpr CharText kPunctuation[] = {
    {':', ":"}, {';', "[Semicolon]"}, {',', ","},   {'-', "-"}, {'.', "."}, {'/', "/"},
    {'@', "@"}, {'[', "["},           {'\\', "\\"}, {']', "]"}, {'^', "^"}, {'_', "_"},
};

// The entry of the key that types ch gets text.
void SetScanned(KeyDisplayNames& names, host::Host& host, char ch, std::string text) {
    names.SetScanned(host.ScanKey(ch), std::move(text));
}

}  // namespace

// Each step overwrites what the earlier ones wrote.
KeyDisplayNames BuildKeyDisplayNames(host::Host& host) {
    KeyDisplayNames names;
    for (int code = KeyDisplayNames::kFirstCode; code <= KeyDisplayNames::kLastCode; ++code) {
        names.Set(code, "[OEM-" + std::to_string(code) + "]");
    }
    names.SetFixed(kFixedNames);
    for (char ch = '0'; ch <= '9'; ++ch) SetScanned(names, host, ch, std::string(1, ch));
    for (char ch = 'A'; ch <= 'Z'; ++ch) SetScanned(names, host, ch, std::string(1, ch));
    for (int digit = 0; digit <= 9; ++digit) {
        names.Set(96 + digit, "[NUM" + std::to_string(digit) + "]");
    }
    names.SetFixed(kKeypadNames);
    for (const CharText& scanned : kPunctuation) SetScanned(names, host, scanned.ch, scanned.text);
    for (int n = 1; n <= 12; ++n) names.Set(111 + n, "[F" + std::to_string(n) + "]");
    names.Set(144, "[NUMLOCK]");
    names.Set(145, "[SCROLLLOCK]");
    return names;
}

}  // namespace automation
