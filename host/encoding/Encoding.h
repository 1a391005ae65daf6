// Conversion between Shift-JIS (code page 932, the bytes every Tolvex text is made of) and UTF-8
// (what a Linux terminal shows and what `vesk --utf8` reads and writes). Portable, no OS calls.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace encoding {

// A UTF-8 text that is malformed or holds a character code page 932 cannot write.
class EncodingError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// True for the first byte of a double-byte character.
bool IsCp932LeadByte(unsigned char byte);

// Shift-JIS to UTF-8 for display: a byte or pair with no character becomes U+FFFD, so nothing
// the program writes is dropped silently.
std::string Cp932ToUtf8(std::string_view text);

// UTF-8 to Shift-JIS; throws EncodingError naming the offending byte offset.
std::string Utf8ToCp932(std::string_view text);

}  // namespace encoding
