#include "RegexAttempts.h"

namespace jstr {
namespace {

bool Consumes(const RegexProgram& program, const RegexInst& inst, int code) {
    switch (inst.op) {
        case RegexOp::Char:
            return inst.arg == code;
        case RegexOp::Any:
            return true;
        case RegexOp::Class:
            return program.classes[static_cast<std::size_t>(inst.arg)].Matches(code);
        default:
            return false;
    }
}

}  // namespace

Attempts::Attempts(const RegexProgram& program, SearchLists& lists)
    : program_(program),
      seenAt_(lists.seenAt),
      step_(lists.step),
      current_(lists.current),
      next_(lists.next),
      pending_(lists.pending) {
    if (seenAt_.size() < program.code.size()) seenAt_.resize(program.code.size(), 0);
    current_.clear();
    ++step_;
}

void Attempts::Step(int code, bool atEnd) {
    ++step_;
    next_.clear();
    for (const Thread& thread : current_) {
        if (best_ && thread.start >= *best_) break;
        if (Consumes(program_, program_.code[static_cast<std::size_t>(thread.pc)], code)) {
            Follow(next_, thread.pc + 1, thread.start, false, atEnd);
        }
    }
    current_.swap(next_);
}

// Adds the attempt at pc to list, up to the instructions that consume a character: along pc's
// reach list when the program has them, walking jumps and splits otherwise.
void Attempts::Follow(std::vector<Thread>& list, int pc, std::size_t start, bool atStart,
                      bool atEnd) {
    if (program_.reachBegin.empty()) {
        Walk(list, pc, start, atStart, atEnd);
        return;
    }
    const auto at = static_cast<std::size_t>(pc);
    const auto first = static_cast<std::size_t>(program_.reachBegin[at]);
    const auto last = static_cast<std::size_t>(program_.reachBegin[at + 1]);
    for (std::size_t leaf = first; leaf < last; ++leaf) {
        const int reached = program_.reachLeaves[leaf];
        if (FirstVisit(reached) && Settle(list, reached, start, atStart, atEnd)) {
            Walk(list, reached + 1, start, atStart, atEnd);
        }
    }
}

void Attempts::Walk(std::vector<Thread>& list, int pc, std::size_t start, bool atStart,
                    bool atEnd) {
    WalkJumps(
        program_, pc, pending_, [this](int at) { return FirstVisit(at); },
        [&](int at) { return Settle(list, at, start, atStart, atEnd); });
}

// Whether the instruction at pc is reached for the first time at this step.
bool Attempts::FirstVisit(int pc) {
    std::uint64_t& seen = seenAt_[static_cast<std::size_t>(pc)];
    if (seen == step_) return false;
    seen = step_;
    return true;
}

// The attempt arrives where following stops: it waits at a consuming instruction or ends in a
// match. Returns whether it goes on past a text test that holds here.
bool Attempts::Settle(std::vector<Thread>& list, int at, std::size_t start, bool atStart,
                      bool atEnd) {
    switch (program_.code[static_cast<std::size_t>(at)].op) {
        case RegexOp::TextStart:
            return atStart;
        case RegexOp::TextEnd:
            return atEnd;
        case RegexOp::Match:
            if (!best_ || start < *best_) best_ = start;
            return false;
        default:
            list.push_back({at, start});
            return false;
    }
}

}  // namespace jstr
