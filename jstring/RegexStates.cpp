#include "RegexStates.h"

#include <algorithm>

namespace jstr {
namespace {

// Beyond these the table would cost more memory than the searches it shortens are worth: a
// table holds at most about a quarter of a megabyte of numbers.
constexpr std::size_t kMaxClasses = 256;
constexpr std::size_t kMaxStates = 1024;
constexpr std::size_t kMaxEntries = std::size_t{1} << 16;

// The codes where what the program's instructions accept can change.
std::vector<int> Cuts(const RegexProgram& program) {
    std::vector<int> cuts;
    for (const RegexInst& inst : program.code) {
        if (inst.op == RegexOp::Char) {
            cuts.push_back(inst.arg);
            cuts.push_back(inst.arg + 1);
        }
    }
    for (const CharClass& set : program.classes) {
        for (std::size_t byte = 1; byte < 256; ++byte) {
            if (set.singleBytes[byte] != set.singleBytes[byte - 1]) {
                cuts.push_back(static_cast<int>(byte));
            }
        }
        cuts.push_back(256);
        for (const auto& [low, high] : set.ranges) {
            cuts.push_back(low);
            cuts.push_back(high + 1);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

std::string KeyOf(const std::vector<int>& pcs) {
    return std::string(reinterpret_cast<const char*>(pcs.data()), pcs.size() * sizeof(int));
}

}  // namespace

RegexStates::RegexStates(const RegexProgram& program)
    : cuts_(Cuts(program)), classes_(cuts_.size() + 1) {
    usable_ = classes_ <= kMaxClasses;
    if (!usable_) return;
    for (int code = 0; code < 256; ++code) {
        byteClass_[static_cast<std::size_t>(code)] = static_cast<std::uint16_t>(WideClassOf(code));
    }
}

int RegexStates::WideClassOf(int code) const {
    return static_cast<int>(std::upper_bound(cuts_.begin(), cuts_.end(), code) - cuts_.begin());
}

bool RegexStates::HasRoomFor(std::size_t entries) const {
    return entries_ + entries <= kMaxEntries;
}

int RegexStates::StartState(Attempts& fresh) {
    if (startState_ < 0) {
        fresh.Begin(0, true, false);
        if (fresh.Best()) return -1;  // an empty match: there is nothing to walk
        startState_ = Enter(fresh.Alive());
    }
    return startState_;
}

int RegexStates::Enter(const std::vector<Thread>& alive) {
    std::vector<int> pcs;
    pcs.reserve(alive.size());
    for (const Thread& thread : alive) pcs.push_back(thread.pc);
    std::string key = KeyOf(pcs);
    const auto known = stateOf_.find(key);
    if (known != stateOf_.end()) return known->second;
    if (states_.size() == kMaxStates || !HasRoomFor(pcs.size() + classes_)) return -1;
    entries_ += pcs.size() + classes_;
    const int state = static_cast<int>(states_.size());
    states_.push_back(std::move(pcs));
    moveOf_.resize(moveOf_.size() + classes_, -1);
    stateOf_.emplace(std::move(key), state);
    return state;
}

std::optional<RegexStates::Move> RegexStates::Remember(int state, int charClass,
                                                       const std::vector<Thread>& alive,
                                                       std::optional<std::size_t> match) {
    if (!HasRoomFor(alive.size())) return std::nullopt;
    const int next = Enter(alive);
    if (next < 0) return std::nullopt;
    entries_ += alive.size();
    const std::size_t firstParent = parents_.size();
    for (const Thread& thread : alive) parents_.push_back(static_cast<int>(thread.start));
    moveOf_[static_cast<std::size_t>(state) * classes_ + static_cast<std::size_t>(charClass)] =
        static_cast<int>(moves_.size());
    moves_.push_back({next, match ? static_cast<int>(*match) : -1, firstParent, alive.size()});
    return Find(state, charClass);
}

}  // namespace jstr
