// Width conversion of code page 932 texts, as the platform's LCMapStringA does it with
// LCMAP_HALFWIDTH and LCMAP_FULLWIDTH: full-width ASCII letters, digits and symbols, the
// ideographic space and the katakana (voiced and semi-voiced ones as two half-width
// characters) against their half-width forms. Characters with no form of the other width,
// such as kanji and hiragana, stay as they are. Portable: both builds convert alike.
#pragma once

#include <string>

namespace jstr {

enum class Width { kHalf, kFull };

// The text (up to its first NUL byte) converted to the given width.
std::string WidthConvert(const std::string& text, Width to);

}  // namespace jstr
