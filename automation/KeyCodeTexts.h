// A text for every virtual-key code from 1 to 256: the shape of the player's key-display table
// and of the recorder's key-name table.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace automation {

// A fixed entry: a code and its text.
struct CodeText {
    int code;
    const char* text;
};

// A character that the keyboard layout places, and the text its key gets.
struct CharText {
    char ch;
    const char* text;
};

class KeyCodeTexts {
  public:
    static constexpr int kFirstCode = 1;
    static constexpr int kLastCode = 256;

    // The text of code; empty outside 1..256.
    const std::string& Of(int code) const;
    void Set(int code, std::string text);
    template <std::size_t N>
    void SetFixed(const CodeText (&entries)[N]) {
        for (const CodeText& entry : entries) Set(entry.code, entry.text);
    }
    // The entry of the key that VkKeyScanA's answer scanResult names (its low byte): a character
    // that no key types scans as -1, which names entry 255.
    void SetScanned(int scanResult, std::string text) { Set(scanResult & 0xFF, std::move(text)); }

  private:
    std::array<std::string, kLastCode + 1> texts_;  // index 0 is never used
};

}  // namespace automation
