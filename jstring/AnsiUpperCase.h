// The system's ANSI upper-case mapping of code page 932, which key texts go through: the ASCII
// letters, and the full-width Latin, Greek and Cyrillic letters (half-width kana, kanji and
// every other character stay as they are).
#pragma once

#include <string>

namespace jstr {

std::string AnsiUpperCase(const std::string& text);

}  // namespace jstr
