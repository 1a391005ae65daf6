#include "RegexMatch.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "JString.h"
#include "RegexCompiler.h"

namespace jstr {
namespace {

const char kSearchTooLong[] = "正規表現と文字列の組み合わせが大きすぎます";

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

// A match attempt waiting at a character-consuming instruction.
struct Thread {
    int pc;
    std::size_t start;  // byte offset where the attempt began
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
};

// This thread's spare lists, lent to one search at a time; a search nested in another's poll
// makes lists of its own.
class BorrowedLists {
  public:
    explicit BorrowedLists(std::size_t programSize)
        : lists_(spare_ ? std::move(spare_) : std::make_unique<SearchLists>()) {
        if (lists_->seenAt.size() < programSize) lists_->seenAt.resize(programSize, 0);
        lists_->current.clear();
    }
    ~BorrowedLists() {
        if (!spare_) spare_ = std::move(lists_);
    }
    BorrowedLists(const BorrowedLists&) = delete;
    BorrowedLists& operator=(const BorrowedLists&) = delete;
    SearchLists& operator*() const { return *lists_; }

  private:
    static thread_local std::unique_ptr<SearchLists> spare_;
    std::unique_ptr<SearchLists> lists_;
};
thread_local std::unique_ptr<SearchLists> BorrowedLists::spare_;

// The attempts alive at one position, earliest start first; at most one per instruction, since
// two attempts at the same instruction go on alike and the earlier start is the one wanted.
class Simulation {
  public:
    Simulation(const RegexProgram& program, const SearchPoll& poll, SearchLists& lists)
        : program_(program),
          poll_(poll),
          seenAt_(lists.seenAt),
          step_(lists.step),
          current_(lists.current),
          next_(lists.next),
          pending_(lists.pending) {
        ++step_;
    }

    std::optional<std::size_t> Run(const char* const begin) {
        const char* pos = begin;
        for (int untilPoll = kPollInterval;; --untilPoll) {
            if (untilPoll == 0) {
                if (poll_) poll_();
                untilPoll = kPollInterval;
            }
            const bool atEnd = *pos == '\0';
            if (!best_) {
                if (current_.empty() && !atEnd && !program_.startBytes.test(FirstByte(pos))) {
                    ++step_;  // no attempt is alive and none can begin here
                    jstr::JNextChar(pos);
                    continue;
                }
                Follow(current_, 0, static_cast<std::size_t>(pos - begin), pos == begin, atEnd);
            }
            if (atEnd || (best_ && current_.empty())) return best_;
            const int code = jstr::JCharCodeAt(pos);
            jstr::JNextChar(pos);
            Step(code, *pos == '\0');
        }
    }

  private:
    static std::size_t FirstByte(const char* pos) { return static_cast<unsigned char>(*pos); }

    void Step(int code, bool atEnd) {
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

    // Adds the attempt at pc to list, up to the instructions that consume a character: along
    // pc's reach list when the program has them, walking jumps and splits otherwise.
    void Follow(std::vector<Thread>& list, int pc, std::size_t start, bool atStart, bool atEnd) {
        if (program_.reachBegin.empty()) {
            Walk(list, pc, start, atStart, atEnd);
            return;
        }
        const auto first =
            static_cast<std::size_t>(program_.reachBegin[static_cast<std::size_t>(pc)]);
        const auto last =
            static_cast<std::size_t>(program_.reachBegin[static_cast<std::size_t>(pc) + 1]);
        for (std::size_t leaf = first; leaf < last; ++leaf) {
            const int at = program_.reachLeaves[leaf];
            if (FirstVisit(at) && Settle(list, at, start, atStart, atEnd)) {
                Walk(list, at + 1, start, atStart, atEnd);
            }
        }
    }

    void Walk(std::vector<Thread>& list, int pc, std::size_t start, bool atStart, bool atEnd) {
        pending_.push_back(pc);
        while (!pending_.empty()) {
            const int at = pending_.back();
            pending_.pop_back();
            if (!FirstVisit(at)) continue;
            const RegexInst& inst = program_.code[static_cast<std::size_t>(at)];
            if (inst.op == RegexOp::Jump) {
                pending_.push_back(at + inst.arg);
            } else if (inst.op == RegexOp::Split) {
                pending_.push_back(at + inst.alt);
                pending_.push_back(at + inst.arg);
            } else if (Settle(list, at, start, atStart, atEnd)) {
                pending_.push_back(at + 1);
            }
        }
    }

    // Whether the instruction at pc is reached for the first time at this step.
    bool FirstVisit(int pc) {
        std::uint64_t& seen = seenAt_[static_cast<std::size_t>(pc)];
        if (seen == step_) return false;
        seen = step_;
        return true;
    }

    // The attempt arrives where following stops: it waits at a consuming instruction or ends
    // in a match. Returns whether it goes on past a text test that holds here.
    bool Settle(std::vector<Thread>& list, int at, std::size_t start, bool atStart, bool atEnd) {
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

    const RegexProgram& program_;
    const SearchPoll& poll_;
    std::vector<std::uint64_t>& seenAt_;
    std::uint64_t& step_;
    std::vector<Thread>& current_;
    std::vector<Thread>& next_;
    std::vector<int>& pending_;
    std::optional<std::size_t> best_;
};

}  // namespace

std::optional<std::size_t> FindRegexMatch(const RegexProgram& program, const char* text,
                                          const SearchPoll& poll) {
    const std::uint64_t work = static_cast<std::uint64_t>(program.code.size()) *
                               (static_cast<std::uint64_t>(std::strlen(text)) + 1);
    if (work > kMaxSearchWork) throw RegexError(kSearchTooLong);
    const BorrowedLists lists(program.code.size());
    return Simulation(program, poll, *lists).Run(text);
}

std::optional<std::size_t> FindRegexMatch(const std::string& pattern, const std::string& text) {
    return FindRegexMatch(CompileRegex(pattern), text);
}

}  // namespace jstr
