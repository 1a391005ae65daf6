#include "ValuesEqual.h"

#include <cstdint>
#include <string>
#include <unordered_set>

#include "JString.h"

namespace lisp {

namespace {

// A part's atom as the printer writes it: a kind of text and its bytes. Kinds that print
// nothing (unset, values on their way out of a loop) compare equal to each other.
struct PrintedAtom {
    char kind;  // '"' for texts, 'a' for every other printed atom, 0 for none
    std::string text;
};

PrintedAtom CarAtom(const Cell& cell) {
    switch (cell.carType) {
        case ctNil:
            return {'a', "nil"};
        case ctT:
            return {'a', "t"};
        case ctQuit:
            return {'a', "Quit"};
        case ctInteger:
            return {'a', std::to_string(cell.carInt)};
        case ctString:
            return {'"', cell.carText.str()};
        case ctSymbol:
            return {'a', cell.carText.str()};
        default:
            return {0, {}};
    }
}

// In a cdr part nil and the quit marker print nothing.
PrintedAtom CdrAtom(const Cell& cell) {
    switch (cell.cdrType) {
        case ctT:
            return {'a', "t"};
        case ctInteger:
            return {'a', std::to_string(cell.cdrInt)};
        case ctString:
            return {'"', cell.cdrText.str()};
        case ctSymbol:
            return {'a', cell.cdrText.str()};
        default:
            return {0, {}};
    }
}

bool SameAtom(const PrintedAtom& a, const PrintedAtom& b) {
    return a.kind == b.kind && a.text == b.text;
}

int Quotes(const Cell& cell) {
    return cell.quotes > 0 ? cell.quotes : 0;
}

// The comparison of two lists, cell by cell along each chain, recursing into sub-lists held
// in car parts; pairs of chains found equal are remembered, so shared structure is compared
// once per pair of cells, not once per path to them.
class ListComparison {
  public:
    explicit ListComparison(const Interpreter& lisp) : lisp_(lisp) {}

    // Whether the chains starting at cells a and b print alike.
    bool Chains(int a, int b, int depth) {
        if (a == b || equal_.count(Key(a, b)) > 0) return true;
        if (depth > kMaxNestingDepth) throw LispError("リストの入れ子が深すぎます");
        int x = a;
        int y = b;
        for (int steps = 0;; ++steps) {
            if (steps >= kCellCount) {
                throw LispError("セルの長さが異常です。何らかの文法誤りかも知れません");
            }
            const Cell& p = lisp_.CellAt(x);
            const Cell& q = lisp_.CellAt(y);
            if (!SameStep(p, q, depth)) return false;
            if (p.cdrType != ctList) break;  // SameStep saw q's chain end here too
            x = p.cdrInt;
            y = q.cdrInt;
            if (x == y) break;  // the rest is one chain
        }
        equal_.insert(Key(a, b));
        return true;
    }

  private:
    // One step of both chains: quote marks, car part, end mark and, where the chain ends, the
    // cdr part.
    bool SameStep(const Cell& p, const Cell& q, int depth) {
        if (Quotes(p) != Quotes(q)) return false;
        if ((p.carType == ctList) != (q.carType == ctList)) return false;
        if (p.carType == ctList) {
            if (!Chains(p.carInt, q.carInt, depth + 1)) return false;
        } else if (!SameAtom(CarAtom(p), CarAtom(q))) {
            return false;
        }
        const bool ends = p.endMark > 0;
        if (ends != (q.endMark > 0)) return false;
        if ((p.cdrType == ctList) != (q.cdrType == ctList)) return false;
        if (p.cdrType == ctList) return true;
        // ". " is written before any cdr but nil, even one that prints nothing
        if (ends && (p.cdrType == ctNil) != (q.cdrType == ctNil)) return false;
        return SameAtom(CdrAtom(p), CdrAtom(q));
    }

    static std::uint64_t Key(int a, int b) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) |
               static_cast<std::uint32_t>(b);
    }

    const Interpreter& lisp_;
    std::unordered_set<std::uint64_t> equal_;
};

}  // namespace

bool ValuesEqual(const Interpreter& lisp, const Cell& a, const Cell& b) {
    if (a.carType != b.carType) return false;
    switch (a.carType) {
        case ctInteger:
            return a.carInt == b.carInt;
        case ctString:
            return a.carText == b.carText;
        case ctList:
            return Quotes(a) == Quotes(b) && ListComparison(lisp).Chains(a.carInt, b.carInt, 2);
        case ctSymbol:
            return jstr::JLowerCase(a.carText.str()) == jstr::JLowerCase(b.carText.str());
        default:
            return true;
    }
}

}  // namespace lisp
