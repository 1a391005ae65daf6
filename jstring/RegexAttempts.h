// The search's match attempts, every start position at once, moved over the text character by
// character: at most one attempt per instruction, since two attempts at the same instruction go
// on alike and the earlier start is the one wanted.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "RegexProgram.h"

namespace jstr {

// A match attempt waiting at a character-consuming instruction.
struct Thread {
    int pc;
    std::size_t start;  // where the attempt began (a byte offset, or a rank for RegexStates)
};

// A search's working lists, kept for the next search so that a search in a loop allocates
// nothing. The step count goes on from search to search, so marks left by an earlier search
// are always older than the current step.
struct SearchLists {
    std::vector<std::uint64_t> seenAt;  // the step that last reached each instruction
    std::uint64_t step = 0;
    std::vector<Thread> current;
    std::vector<Thread> next;
    std::vector<int> pending;
    std::vector<std::size_t> starts;  // RegexStates' walk: the attempts' starts, by rank
    std::vector<std::size_t> nextStarts;
};

class Attempts {
  public:
    Attempts(const RegexProgram& program, SearchLists& lists);

    // The attempts alive, earliest start first.
    std::vector<Thread>& Alive() { return current_; }
    // The earliest start of a match found so far.
    std::optional<std::size_t>& Best() { return best_; }

    // Begins an attempt here; atStart, atEnd: this is the text's start, its end.
    void Begin(std::size_t start, bool atStart, bool atEnd) {
        Follow(current_, 0, start, atStart, atEnd);
    }
    // Moves every attempt over the character code, dropping those it does not suit and those
    // that began after a match found; atEnd: the text ends after the character.
    void Step(int code, bool atEnd);

  private:
    void Follow(std::vector<Thread>& list, int pc, std::size_t start, bool atStart, bool atEnd);
    void Walk(std::vector<Thread>& list, int pc, std::size_t start, bool atStart, bool atEnd);
    bool FirstVisit(int pc);
    bool Settle(std::vector<Thread>& list, int at, std::size_t start, bool atStart, bool atEnd);

    const RegexProgram& program_;
    std::vector<std::uint64_t>& seenAt_;
    std::uint64_t& step_;
    std::vector<Thread>& current_;
    std::vector<Thread>& next_;
    std::vector<int>& pending_;
    std::optional<std::size_t> best_;
};

}  // namespace jstr
