// KeyDisplayNames: the key-text display of every virtual-key code (1 to 256), as readkey returns
// it. Built once, before any script runs, from the keyboard layout active at that moment.
#pragma once

#include <array>
#include <string>

#include "host/Host.h"

namespace automation {

class KeyDisplayNames {
  public:
    static constexpr int kFirstCode = 1;
    static constexpr int kLastCode = 256;

    // The display text of code; empty outside 1..256.
    const std::string& Of(int code) const;
    void Set(int code, std::string text);

  private:
    std::array<std::string, kLastCode + 1> names_;  // index 0 is never used
};

KeyDisplayNames BuildKeyDisplayNames(host::Host& host);

}  // namespace automation
