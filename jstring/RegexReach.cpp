#include "RegexReach.h"

#include <cstdint>
#include <vector>

namespace jstr {
namespace {

// All the lists together may visit this many instructions per instruction of the program.
constexpr std::size_t kVisitsPerInstruction = 4;
constexpr std::size_t kSmallProgramVisits = 64;

bool Consumes(RegexOp op) {
    return op == RegexOp::Char || op == RegexOp::Class || op == RegexOp::Any;
}

// Depth-first walks over jumps and splits, in the search's order (a split's first target
// first), each instruction visited once per walk.
class ReachWalk {
  public:
    explicit ReachWalk(const RegexProgram& program)
        : program_(program), seenAt_(program.code.size(), 0) {}

    // Calls onEnd for every instruction the walk from pc stops at; throughTests walks on past
    // the text tests as if they held. Returns the instructions visited.
    template <typename OnEnd>
    std::size_t From(int pc, bool throughTests, OnEnd onEnd) {
        ++walk_;
        std::size_t visits = 0;
        const auto firstVisit = [this, &visits](int at) {
            std::uint32_t& seen = seenAt_[static_cast<std::size_t>(at)];
            if (seen == walk_) return false;
            seen = walk_;
            ++visits;
            return true;
        };
        const auto goesOn = [this, throughTests, &onEnd](int at) {
            const RegexOp op = program_.code[static_cast<std::size_t>(at)].op;
            if (throughTests && (op == RegexOp::TextStart || op == RegexOp::TextEnd)) return true;
            onEnd(at);
            return false;
        };
        WalkJumps(program_, pc, pending_, firstVisit, goesOn);
        return visits;
    }

  private:
    const RegexProgram& program_;
    std::vector<std::uint32_t> seenAt_;
    std::uint32_t walk_ = 0;
    std::vector<int> pending_;
};

// The first bytes of the characters inst can begin a match with.
void AddStartBytes(const RegexProgram& program, const RegexInst& inst, std::bitset<256>& bytes) {
    if (inst.op == RegexOp::Char) {
        bytes.set(static_cast<std::size_t>(inst.arg < 256 ? inst.arg : inst.arg >> 8));
    } else if (inst.op == RegexOp::Class &&
               !program.classes[static_cast<std::size_t>(inst.arg)].negated) {
        const CharClass& set = program.classes[static_cast<std::size_t>(inst.arg)];
        bytes |= set.singleBytes;
        for (const auto& [low, high] : set.ranges) {
            for (int lead = low >> 8; lead <= high >> 8; ++lead) {
                bytes.set(static_cast<std::size_t>(lead));
            }
        }
    } else {
        bytes.set();  // any character, or an empty match
    }
}

// Text tests are walked through: away from the text's start and end they stop every attempt,
// so the bytes found are all that can begin a match there.
std::bitset<256> StartBytes(const RegexProgram& program) {
    std::bitset<256> bytes;
    ReachWalk(program).From(0, true, [&program, &bytes](int at) {
        AddStartBytes(program, program.code[static_cast<std::size_t>(at)], bytes);
    });
    return bytes;
}

// The lists, or nothing when they would outgrow their bound.
void FillLists(RegexProgram& program) {
    const std::size_t size = program.code.size();
    const std::size_t allowed = kVisitsPerInstruction * size + kSmallProgramVisits;
    std::size_t visits = 0;
    ReachWalk walk(program);
    program.reachBegin.assign(size + 1, 0);
    for (std::size_t pc = 0; pc < size; ++pc) {
        program.reachBegin[pc] = static_cast<int>(program.reachLeaves.size());
        const bool attemptsGoOnHere = pc == 0 || Consumes(program.code[pc - 1].op);
        if (!attemptsGoOnHere) continue;
        visits += walk.From(static_cast<int>(pc), false,
                            [&program](int at) { program.reachLeaves.push_back(at); });
        if (visits > allowed) {
            program.reachBegin.clear();
            program.reachLeaves.clear();
            return;
        }
    }
    program.reachBegin[size] = static_cast<int>(program.reachLeaves.size());
}

}  // namespace

void ListReach(RegexProgram& program) {
    program.startBytes = StartBytes(program);
    program.reachBegin.clear();
    program.reachLeaves.clear();
    if (program.path == RegexPath::kFast) FillLists(program);
}

}  // namespace jstr
