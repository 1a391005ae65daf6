#include "RegexMatch.h"

#include <cstdint>
#include <cstring>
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

// The attempts alive at one position, earliest start first; at most one per instruction, since
// two attempts at the same instruction go on alike and the earlier start is the one wanted.
class Simulation {
  public:
    Simulation(const RegexProgram& program, const SearchPoll& poll)
        : program_(program), poll_(poll), seenAt_(program.code.size(), 0) {
        current_.reserve(program.code.size());
        next_.reserve(program.code.size());
    }

    std::optional<std::size_t> Run(const std::string& text) {
        const char* const begin = text.c_str();
        const char* pos = begin;
        for (int untilPoll = kPollInterval;; --untilPoll) {
            if (untilPoll == 0) {
                if (poll_) poll_();
                untilPoll = kPollInterval;
            }
            const bool atEnd = *pos == '\0';
            if (!best_)
                Follow(current_, 0, static_cast<std::size_t>(pos - begin), pos == begin, atEnd);
            if (atEnd || (best_ && current_.empty())) return best_;
            const int code = jstr::JCharCodeAt(pos);
            jstr::JNextChar(pos);
            Step(code, *pos == '\0');
        }
    }

  private:
    void Step(int code, bool atEnd) {
        ++generation_;
        next_.clear();
        for (const Thread& thread : current_) {
            if (best_ && thread.start >= *best_) break;
            if (Consumes(program_, program_.code[static_cast<std::size_t>(thread.pc)], code)) {
                Follow(next_, thread.pc + 1, thread.start, false, atEnd);
            }
        }
        current_.swap(next_);
    }

    // Adds the attempt at pc to list, following jumps, splits and assertions up to the
    // instructions that consume a character; one that reaches Match records its start.
    void Follow(std::vector<Thread>& list, int pc, std::size_t start, bool atStart, bool atEnd) {
        pending_.push_back(pc);
        while (!pending_.empty()) {
            const int at = pending_.back();
            pending_.pop_back();
            unsigned& seen = seenAt_[static_cast<std::size_t>(at)];
            if (seen == generation_) continue;
            seen = generation_;
            const RegexInst& inst = program_.code[static_cast<std::size_t>(at)];
            switch (inst.op) {
                case RegexOp::Jump:
                    pending_.push_back(at + inst.arg);
                    break;
                case RegexOp::Split:
                    pending_.push_back(at + inst.alt);
                    pending_.push_back(at + inst.arg);
                    break;
                case RegexOp::TextStart:
                    if (atStart) pending_.push_back(at + 1);
                    break;
                case RegexOp::TextEnd:
                    if (atEnd) pending_.push_back(at + 1);
                    break;
                case RegexOp::Match:
                    if (!best_ || start < *best_) best_ = start;
                    break;
                default:
                    list.push_back({at, start});
            }
        }
    }

    const RegexProgram& program_;
    const SearchPoll& poll_;
    std::vector<unsigned> seenAt_;  // the generation that last reached each instruction
    unsigned generation_ = 1;
    std::vector<Thread> current_;
    std::vector<Thread> next_;
    std::vector<int> pending_;
    std::optional<std::size_t> best_;
};

}  // namespace

std::optional<std::size_t> FindRegexMatch(const RegexProgram& program, const std::string& text,
                                          const SearchPoll& poll) {
    const std::uint64_t work = static_cast<std::uint64_t>(program.code.size()) *
                               (static_cast<std::uint64_t>(std::strlen(text.c_str())) + 1);
    if (work > kMaxSearchWork) throw RegexError(kSearchTooLong);
    return Simulation(program, poll).Run(text);
}

std::optional<std::size_t> FindRegexMatch(const std::string& pattern, const std::string& text) {
    return FindRegexMatch(CompileRegex(pattern), text);
}

}  // namespace jstr
