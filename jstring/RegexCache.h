// Compiled programs kept by pattern text, so that a pattern matched again and again in a loop
// is compiled once. Small on purpose: a macro's loop uses a handful of fixed patterns, and the
// largest programs (kMaxProgramSize instructions, with their reach lists and remembered states)
// take about a megabyte each.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "RegexProgram.h"

namespace jstr {

class RegexCache {
  public:
    static constexpr std::size_t kCapacity = 16;

    // The program of pattern, compiled now unless kept; the least recently used one makes room.
    // A pattern that does not compile throws RegexError and is not kept. Shared: a search
    // keeps its program even if a nested evaluation (the break key's question pumps messages)
    // pushes it out.
    std::shared_ptr<const RegexProgram> Program(std::string_view pattern);

  private:
    struct Entry {
        std::string pattern;
        std::shared_ptr<const RegexProgram> program;
    };
    std::vector<Entry> entries_;  // most recently used first
};

}  // namespace jstr
