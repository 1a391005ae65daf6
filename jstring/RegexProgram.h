// A compiled regular expression: instructions over character codes (a double-byte character is
// one code, lead * 256 + trail), run by the search in RegexMatch.cpp.
#pragma once

#include <bitset>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace jstr {

// A pattern that does not parse, or that would compile to more than the limits below allow.
class RegexError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The largest count in a{m,n}: counted repetition copies its operand that many times.
constexpr int kMaxRepeatCount = 1000;
// The most instructions a pattern compiles to: the search's time per character and its memory
// grow with it.
constexpr int kMaxProgramSize = 20000;
// The deepest nesting of parentheses: the compiler recurses once per level.
constexpr int kMaxGroupDepth = 500;

// A bracket expression: the single-byte characters it holds as a table, double-byte ones as
// ranges of codes, sorted and merged once the class is complete (Seal), so that a test is one
// look-up or one binary search however many characters the class lists.
struct CharClass {
    std::bitset<256> singleBytes;
    std::vector<std::pair<int, int>> ranges;
    bool negated = false;

    void AddRange(int low, int high);
    void Seal();
    bool Matches(int code) const;
};

enum class RegexOp { Char, Class, Any, Split, Jump, TextStart, TextEnd, Match };

// Split and Jump targets are relative to the instruction itself, so a compiled piece can be
// copied whole (counted repetition) without renumbering.
struct RegexInst {
    RegexOp op;
    int arg = 0;  // Char: the code; Class: index into classes; Split, Jump: first target
    int alt = 0;  // Split: second target (tried after the first)
};

class RegexStates;

// kFast follows attempts along reach lists and remembers the search's states; kPlain walks
// jumps and splits at every step (the reference the fast path is tested against).
enum class RegexPath { kFast, kPlain };

struct RegexProgram {
    std::vector<RegexInst> code;  // ends with Match
    std::vector<CharClass> classes;
    // Filled by ListReach (RegexReach.h): the instructions each attempt can reach without
    // consuming a character, and the bytes a match can begin with.
    std::vector<int> reachBegin;   // per instruction, where its list starts; one more at the end
    std::vector<int> reachLeaves;  // the lists one after another
    std::bitset<256> startBytes;   // the first byte of every character a match can begin with
    RegexPath path = RegexPath::kFast;
    // The searches' remembered states (RegexStates.h), made by the program's second search or
    // its first over a long text (a short text searched once is not worth the table), and
    // grown by the searches after it; the rest of the program stays as compiled.
    mutable std::shared_ptr<RegexStates> states;
    mutable bool searched = false;
};

// Walks from pc over jumps and splits, depth first in the search's order (a split's first
// target first). firstVisit(at) tells whether the walk goes on from at (once per instruction);
// at any other instruction than a jump or a split, goesOn(at) tells whether the walk goes on
// past it, to the next instruction.
template <typename FirstVisit, typename GoesOn>
void WalkJumps(const RegexProgram& program, int pc, std::vector<int>& pending,
               FirstVisit firstVisit, GoesOn goesOn) {
    pending.push_back(pc);
    while (!pending.empty()) {
        const int at = pending.back();
        pending.pop_back();
        if (!firstVisit(at)) continue;
        const RegexInst& inst = program.code[static_cast<std::size_t>(at)];
        if (inst.op == RegexOp::Jump) {
            pending.push_back(at + inst.arg);
        } else if (inst.op == RegexOp::Split) {
            pending.push_back(at + inst.alt);
            pending.push_back(at + inst.arg);
        } else if (goesOn(at)) {
            pending.push_back(at + 1);
        }
    }
}

}  // namespace jstr
