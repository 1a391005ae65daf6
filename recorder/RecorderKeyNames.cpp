#include "RecorderKeyNames.h"

#include <string>
#include <utility>

namespace recorder {
namespace {

// The quotes in the button and modifier texts belong to the line syntax: a button is the
// string argument of click, a modifier the start of a "[Shift++]"-style key text.
constexpr automation::CodeText kFixedNames[] = {
    {1, "\"l\""},          {2, "\"r\""},    {3, "[Break]"},       {4, "\"m\""},
    {8, "[BS]"},           {9, "[TAB]"},    {12, "[Clear]"},      {13, "[RET]"},
    {16, "\"[Shift"},      {17, "\"[Ctrl"}, {18, "\"[Alt"},       {19, "[Pause]"},
    {20, "[Caps]"},        {21, "[Kana]"},  {22, "[Romaji]"},     {23, "[Zenkaku]"},
    {24, "[Hiragana]"},    {25, "[Kanji]"}, {27, "[ESC]"},        {28, "[Henkan]"},
    {29, "[Muhenkan]"},    {32, "[Space]"}, {33, "[PageUp]"},     {34, "[PageDown]"},
    {35, "[End]"},         {36, "[Home]"},  {37, "[Left]"},       {38, "[Up]"},
    {39, "[Right]"},       {40, "[Down]"},  {41, "[Select]"},     {43, "[Execute]"},
    {44, "[PrintScreen]"}, {45, "[Ins]"},   {46, "[Del]"},        {47, "[Help]"},
    {106, "[NUM*]"},       {107, "[NUM+]"}, {108, "[SEPARATER]"}, {109, "[NUM-]"},
    {110, "[NUM.]"},       {111, "[NUM/]"}, {144, "[NumLock]"},   {145, "[ScrollLock]"},
};

// After the digits and letters; the backslash is written escaped, as inside a script string.
constexpr automation::CharText kPunctuation[] = {
    {':', ":"}, {';', "[Semicolon]"}, {',', ","},     {'-', "-"}, {'.', "."}, {'/', "/"},
    {'@', "@"}, {'[', "["},           {'\\', "\\\\"}, {']', "]"}, {'^', "^"}, {'_', "_"},
};

}  // namespace

RecorderKeyNames BuildRecorderKeyNames(const KeyScan& scan) {
    RecorderKeyNames names;
    for (int code = RecorderKeyNames::kFirstCode; code <= RecorderKeyNames::kLastCode; ++code) {
        names.Set(code, "[CODE-" + std::to_string(code) + "]");
    }
    names.SetFixed(kFixedNames);
    for (int digit = 0; digit <= 9; ++digit) {
        names.Set(96 + digit, "[NUM" + std::to_string(digit) + "]");
    }
    for (int n = 1; n <= 12; ++n) names.Set(111 + n, "[F" + std::to_string(n) + "]");
    // When two characters share a key, the later one keeps it.
    auto place = [&](char ch, std::string text) { names.SetScanned(scan(ch), std::move(text)); };
    for (char ch = '0'; ch <= '9'; ++ch) place(ch, std::string(1, ch));
    for (char ch = 'A'; ch <= 'Z'; ++ch) place(ch, std::string(1, ch));
    for (const automation::CharText& scanned : kPunctuation) place(scanned.ch, scanned.text);
    return names;
}

}  // namespace recorder
