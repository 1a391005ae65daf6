// The search's states remembered, a deterministic automaton built as searches go: for each list
// of attempts alive (their instructions, earliest start first) and each class of characters the
// program tells apart, where one character takes the attempts. A move is worked out once by
// moving attempts (RegexAttempts.h) and from then on only looked up, so that a search in a loop
// costs a look-up and a copy of the attempts' starts per character. The table is bounded; a
// search that needs a move it has no room for goes on moving attempts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "RegexAttempts.h"
#include "RegexProgram.h"

namespace jstr {

class RegexStates {
  public:
    // A move over one character: the state it leads to, where each of that state's attempts
    // came from (parents: a rank in this state's list, the list's length for an attempt begun
    // after the character) and the rank of the attempt that matched (-1: none).
    struct Move {
        int next;
        int match;
        const int* parents;
        std::size_t count;  // the attempts of next
    };

    explicit RegexStates(const RegexProgram& program);

    // Whether the program tells few enough characters apart to keep a table of moves per state.
    bool Usable() const { return usable_; }
    int ClassOf(int code) const {
        return code < 256 ? byteClass_[static_cast<std::size_t>(code)] : WideClassOf(code);
    }
    // The state at the start of a text of at least one character, begun in fresh (empty)
    // attempts the first time; -1 when there is no room, then with the attempts begun.
    int StartState(Attempts& fresh);
    // The state of these attempts, remembered now if new; -1 when there is no room.
    int Enter(const std::vector<Thread>& alive);
    const std::vector<int>& Instructions(int state) const {
        return states_[static_cast<std::size_t>(state)];
    }
    // The move from state over a character of charClass, when known. Valid until the next
    // Remember.
    std::optional<Move> Find(int state, int charClass) const {
        const int move = moveOf_[static_cast<std::size_t>(state) * classes_ +
                                 static_cast<std::size_t>(charClass)];
        if (move < 0) return std::nullopt;
        const Stored& stored = moves_[static_cast<std::size_t>(move)];
        return Move{stored.next, stored.match, parents_.data() + stored.firstParent, stored.count};
    }
    // Remembers the move from state over a character of charClass to the attempts alive, whose
    // starts are their parents' ranks, with the rank that matched; nullopt when there is no room.
    std::optional<Move> Remember(int state, int charClass, const std::vector<Thread>& alive,
                                 std::optional<std::size_t> match);

    bool inUse = false;  // a search is walking the table (one nested in its poll moves attempts)

  private:
    struct Stored {
        int next;
        int match;
        std::size_t firstParent;  // into parents_
        std::size_t count;
    };

    int WideClassOf(int code) const;
    bool HasRoomFor(std::size_t entries) const;

    std::vector<int> cuts_;  // the codes where a class begins, after the first
    std::size_t classes_;
    std::array<std::uint16_t, 256> byteClass_{};
    bool usable_ = false;
    std::vector<std::vector<int>> states_;  // each state's instructions
    std::vector<int> moveOf_;               // per state and class: an index into moves_, or -1
    std::vector<Stored> moves_;
    std::vector<int> parents_;
    std::unordered_map<std::string, int> stateOf_;  // by the bytes of the instructions' list
    int startState_ = -1;
    std::size_t entries_ = 0;  // numbers kept in states_, moveOf_ and parents_
};

}  // namespace jstr
