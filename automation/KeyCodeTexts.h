// A text for every virtual-key code from 1 to 256: the shape of the player's key-display table
// and of the recorder's key-name table.
#pragma once

#include <array>
#include <string>

namespace automation {

class KeyCodeTexts {
  public:
    static constexpr int kFirstCode = 1;
    static constexpr int kLastCode = 256;

    // The text of code; empty outside 1..256.
    const std::string& Of(int code) const;
    void Set(int code, std::string text);

  private:
    std::array<std::string, kLastCode + 1> texts_;  // index 0 is never used
};

}  // namespace automation
