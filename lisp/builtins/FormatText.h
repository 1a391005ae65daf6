// The platform's printf-like formatting as `format` uses it: directives
// "%" [index ":"] ["-"] [width] ["." precision] type, with d (decimal), u (unsigned decimal),
// x (upper-case hexadecimal) for integers, s for texts, and "%%" for a percent sign. Index,
// width and precision may be "*", taken from the next value (an integer). The index is 0-based
// and the directives after it go on from there. Type letters are case-insensitive.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lisp {

struct FormatValue {
    bool isText = false;
    std::int32_t integer = 0;
    std::string text;
};

// The formatted text. A directive that does not suit its value, or that is cut short, raises
// the platform's "書式文字列 '%s' は正しくないか引数の型と一致しません", a directive without a
// value "書式文字列 '%s' の引数が見つかりません" (the format text in place of %s), both as
// LispError::Platform. Values without a directive are ignored.
std::string FormatValues(const std::string& format, const std::vector<FormatValue>& values);

}  // namespace lisp
