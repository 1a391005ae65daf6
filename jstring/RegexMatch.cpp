#include "RegexMatch.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "JString.h"
#include "RegexAttempts.h"
#include "RegexCompiler.h"
#include "RegexStates.h"

namespace jstr {
namespace {

const char kSearchTooLong[] = "正規表現と文字列の組み合わせが大きすぎます";

// This thread's spare working lists, lent to one search at a time; a search nested in another's
// poll makes lists of its own.
class BorrowedLists {
  public:
    BorrowedLists() : lists_(spare_ ? std::move(spare_) : std::make_unique<SearchLists>()) {}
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

// Calls the caller's poll every kPollInterval characters.
class Poller {
  public:
    explicit Poller(const SearchPoll& poll) : poll_(poll) {}
    void Tick() {
        if (--untilPoll_ > 0) return;
        untilPoll_ = kPollInterval;
        if (poll_) poll_();
    }

  private:
    const SearchPoll& poll_;
    int untilPoll_ = kPollInterval;
};

// A text this long is worth remembering states for even if its pattern is never searched again.
constexpr std::size_t kLongText = 1024;

// The program's remembered states when this search over textBytes may walk them.
RegexStates* StatesFor(const RegexProgram& program, std::size_t textBytes) {
    if (program.path != RegexPath::kFast) return nullptr;
    if (!program.states) {
        const bool worthIt = program.searched || textBytes >= kLongText;
        program.searched = true;
        if (!worthIt) return nullptr;
        program.states = std::make_shared<RegexStates>(program);
    }
    RegexStates* const states = program.states.get();
    return states->Usable() && !states->inUse ? states : nullptr;
}

// One search of a text: the remembered states walked as far as they go, then the attempts moved
// to the end or to the earliest match.
class Search {
  public:
    Search(const RegexProgram& program, const char* text, std::size_t textBytes,
           const SearchPoll& poll, SearchLists& lists)
        : program_(program),
          begin_(text),
          textBytes_(textBytes),
          poller_(poll),
          lists_(lists),
          attempts_(program, lists) {}

    std::optional<std::size_t> Run() {
        const char* pos = begin_;
        RegexStates* const states = textBytes_ == 0 ? nullptr : StatesFor(program_, textBytes_);
        if (states) {
            const InUse walking(*states);
            pos = WalkStates(*states);
        } else {
            attempts_.Begin(0, true, textBytes_ == 0);
        }
        return MoveAttempts(pos);
    }

  private:
    // Marks the states walked for as long as it lives, however the walk ends.
    class InUse {
      public:
        explicit InUse(RegexStates& states) : states_(states) { states_.inUse = true; }
        ~InUse() { states_.inUse = false; }
        InUse(const InUse&) = delete;
        InUse& operator=(const InUse&) = delete;

      private:
        RegexStates& states_;
    };

    // Moves the attempts over the text from pos to its end or until the earliest match is sure.
    std::optional<std::size_t> MoveAttempts(const char* pos) {
        for (;;) {
            if (*pos == '\0' || (attempts_.Best() && attempts_.Alive().empty())) {
                return attempts_.Best();
            }
            poller_.Tick();
            const int code = JCharCodeAt(pos);
            JNextChar(pos);
            const bool atEnd = *pos == '\0';
            attempts_.Step(code, atEnd);
            const bool mayBegin = atEnd || program_.startBytes.test(FirstByte(pos));
            if (!attempts_.Best() && mayBegin) attempts_.Begin(Offset(pos), false, atEnd);
        }
    }

    // Follows the remembered states from the text's start while a character follows the next
    // one and no match is found; returns where it stopped, with the attempts as they stand
    // there.
    const char* WalkStates(RegexStates& states) {
        const char* pos = begin_;
        int state = states.StartState(attempts_);
        if (state < 0) return pos;  // no room: the attempts begun are moved instead
        // The attempts' starts by rank, one slot more for an attempt begun after a character.
        const std::size_t most = program_.code.size() + 1;
        if (lists_.starts.size() < most) lists_.starts.resize(most);
        if (lists_.nextStarts.size() < most) lists_.nextStarts.resize(most);
        std::size_t* starts = lists_.starts.data();
        std::size_t* nextStarts = lists_.nextStarts.data();
        std::size_t alive = states.Instructions(state).size();
        std::fill(starts, starts + alive, 0);
        for (;;) {
            const int code = JCharCodeAt(pos);
            const char* const after = pos + (code < 256 ? 1 : 2);  // a double-byte code is >= 256
            if (*after == '\0') break;  // the last character's tests of the text's end
            poller_.Tick();
            const int charClass = states.ClassOf(code);
            std::optional<RegexStates::Move> move = states.Find(state, charClass);
            if (!move) move = Learn(states, state, charClass, code);
            if (!move) break;
            starts[alive] = Offset(after);
            for (std::size_t rank = 0; rank < move->count; ++rank) {
                nextStarts[rank] = starts[static_cast<std::size_t>(move->parents[rank])];
            }
            if (move->match >= 0) attempts_.Best() = starts[static_cast<std::size_t>(move->match)];
            std::swap(starts, nextStarts);
            state = move->next;
            alive = move->count;
            pos = after;
            if (attempts_.Best()) break;
        }
        attempts_.Alive().clear();
        const std::vector<int>& pcs = states.Instructions(state);
        for (std::size_t rank = 0; rank < pcs.size(); ++rank) {
            attempts_.Alive().push_back({pcs[rank], starts[rank]});
        }
        return pos;
    }

    // Works out the move from state over the character code (neither the text's first nor its
    // last) by moving attempts whose starts are their ranks, and remembers it.
    std::optional<RegexStates::Move> Learn(RegexStates& states, int state, int charClass,
                                           int code) {
        std::vector<Thread>& alive = attempts_.Alive();
        const std::vector<int>& pcs = states.Instructions(state);
        alive.clear();
        for (std::size_t rank = 0; rank < pcs.size(); ++rank) alive.push_back({pcs[rank], rank});
        attempts_.Step(code, false);
        if (!attempts_.Best()) attempts_.Begin(pcs.size(), false, false);
        const std::optional<std::size_t> match = attempts_.Best();
        attempts_.Best().reset();
        return states.Remember(state, charClass, alive, match);
    }

    static std::size_t FirstByte(const char* pos) { return static_cast<unsigned char>(*pos); }
    std::size_t Offset(const char* pos) const { return static_cast<std::size_t>(pos - begin_); }

    const RegexProgram& program_;
    const char* const begin_;
    const std::size_t textBytes_;
    Poller poller_;
    SearchLists& lists_;
    Attempts attempts_;
};

}  // namespace

std::optional<std::size_t> FindRegexMatch(const RegexProgram& program, const char* text,
                                          const SearchPoll& poll) {
    const std::size_t textBytes = std::strlen(text);
    const std::uint64_t work = static_cast<std::uint64_t>(program.code.size()) *
                               (static_cast<std::uint64_t>(textBytes) + 1);
    if (work > kMaxSearchWork) throw RegexError(kSearchTooLong);
    const BorrowedLists lists;
    return Search(program, text, textBytes, poll, *lists).Run();
}

std::optional<std::size_t> FindRegexMatch(const std::string& pattern, const std::string& text) {
    return FindRegexMatch(CompileRegex(pattern), text);
}

}  // namespace jstr
