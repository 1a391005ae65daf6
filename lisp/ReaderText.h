// The reader's text helpers (character-aware: a double-byte character counts as one).
#pragma once

#include <string>
#include <string_view>

namespace lisp {

// 1-based character position of the double quote that closes a string, in the text after the
// opening double quote; backslash-backslash and backslash-quote never close it. 0 if none.
int ClosingQuotePos(std::string_view text);
// True for a decimal integer token: a digit, or a sign or digit followed by digits only.
bool IsNumberToken(std::string_view token);
// Every occurrence of search replaced, scanning on after each replaced occurrence.
std::string ReplaceAll(const std::string& text, const std::string& search,
                       const std::string& replacement);

}  // namespace lisp
