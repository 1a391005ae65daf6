// The ranges of the integer settings read as window positions, sizes and counts, checked where
// they are read: every later step (edges counted from the screen's far side, the value column's
// width, the grid's rows) then stays far inside 32-bit arithmetic.
#pragma once

#include <string_view>

#include "Builtins.h"

namespace automation {

struct SettingRange {
    int min;
    int max;
};

// Window coordinates: a virtual desktop spans at most this far either way.
inline constexpr SettingRange kPositionRange{-32768, 32767};
inline constexpr SettingRange kSizeRange{0, 32767};
// The input form's data rows: the grid holds them all in memory.
inline constexpr SettingRange kRowCountRange{0, 65535};
// The largest point size the platform's font dialog offers.
inline constexpr SettingRange kFontSizeRange{1, 1638};
inline constexpr SettingRange kWaitRange{0, 2147483647};

// The value of a global variable that must be an integer within range; otherwise
// "引数の属性が不正です" with the variable's name and value.
int IntegerSetting(lisp::BuiltinCall& call, std::string_view variable, SettingRange range);

// The same for a value already read (an element of a list setting).
int IntegerInRange(lisp::BuiltinCall& call, std::string_view variable, const lisp::Cell& value,
                   SettingRange range);

}  // namespace automation
