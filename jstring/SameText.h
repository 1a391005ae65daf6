// Whole-text comparison without regard to case, as the platform's CompareStringA with
// NORM_IGNORECASE gives it in the Japanese locale: the ASCII letters and the full-width Latin,
// Greek, Cyrillic and Roman-numeral letters match their other case (ａ equals Ａ), while
// width and kana type still count (Ａ differs from A, あ from ア). A character that code page
// 932 holds twice matches its twin. Portable: both builds compare alike.
#pragma once

#include <string_view>

namespace jstr {

// True when the two texts (all their bytes) are equal under that comparison.
bool JSameTextIgnoreCase(std::string_view a, std::string_view b);

}  // namespace jstr
