// Conversions the interpreter shares with the built-ins.
#pragma once

#include <cstdint>
#include <string_view>

namespace lisp {

// The platform's string-to-integer conversion: leading blanks (0x20) only, then an optional
// sign and decimal digits in the 32-bit range, or "$" and at most 8 significant hexadecimal
// digits (a 32-bit two's-complement value); nothing may follow. Anything else raises the
// platform's error "'text' は整数ではありません" (LispError::Platform).
std::int32_t StrToInt(std::string_view text);

}  // namespace lisp
