// PrintCell: a cell back to text, exact to the blank.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "Interpreter.h"

namespace lisp {

namespace {

constexpr char kTooDeep[] = "リストの入れ子が深すぎます";

void AppendAtom(std::string& out, std::int32_t type, std::int32_t number, const Text& text) {
    switch (type) {
        case ctT:
            out += 't';
            break;
        case ctInteger:
            out += std::to_string(number);
            break;
        case ctString:
            out += '"';
            out += text.view();
            out += '"';
            break;
        case ctSymbol:
            out += text.view();
            break;
        default:
            break;
    }
}

// The text of one cell. A list's text depends on its first cell alone, so a sub-list met again
// (shared structure) is copied from where it was printed first instead of walked again: the
// text still grows as often as the list is referred to, but by copying, and the length is
// checked as it grows, long before the memory runs out.
class CellPrinter {
  public:
    explicit CellPrinter(const Interpreter& lisp) : lisp_(lisp) {}

    std::string Print(const Cell& cell) {
        Chain(cell, 1);
        return std::move(out_);
    }

  private:
    struct Printed {
        std::size_t start;
        std::size_t length;
        int height;  // the deepest nesting below it
    };

    // A sub-list in a car part, from its first cell; gives its height.
    int SubList(int index, int depth) {
        const auto printed = printed_.find(index);
        if (printed == printed_.end()) {
            const std::size_t start = out_.size();
            const int height = Chain(lisp_.CellAt(index), depth);
            printed_.emplace(index, Printed{start, out_.size() - start, height});
            return height;
        }
        const Printed& again = printed->second;
        if (depth + again.height > kMaxNestingDepth) throw LispError(kTooDeep);
        CheckTextLength(out_.size() + again.length);
        out_.reserve(out_.size() + again.length);  // the copy's source stays where it is
        out_.append(out_.data() + again.start, again.length);
        return again.height;
    }

    // Printing the cdr of a list cell by recursing into the next cell and closing after it would
    // recurse once per element; here the chain of one list is a loop and the closings are kept
    // until its end, so only sub-lists in car parts recurse. Gives the chain's height.
    int Chain(const Cell& start, int depth) {
        if (depth > kMaxNestingDepth) throw LispError(kTooDeep);
        int height = 0;
        std::vector<bool> closings;  // per chain step: the blank after it, then ")" when true
        const Cell* cell = &start;
        for (;;) {
            out_.append(static_cast<std::size_t>(cell->quotes > 0 ? cell->quotes : 0), '\'');
            switch (cell->carType) {
                case ctNil:
                    out_ += "nil";
                    break;
                case ctList:
                    out_ += '(';
                    height = std::max(height, SubList(cell->carInt, depth + 1) + 1);
                    break;
                case ctQuit:
                    out_ += "Quit";
                    break;
                default:
                    AppendAtom(out_, cell->carType, cell->carInt, cell->carText);
                    break;
            }
            out_ += ' ';
            CheckTextLength(out_.size());
            const bool ends = cell->endMark > 0;
            if (ends && cell->cdrType != ctNil) {
                out_ += ". ";
                if (cell->cdrType == ctList) out_ += '(';
            }
            if (cell->cdrType != ctList) {
                AppendAtom(out_, cell->cdrType, cell->cdrInt, cell->cdrText);
                if (ends) out_ += ')';
                break;
            }
            if (closings.size() >= static_cast<std::size_t>(kCellCount)) {
                throw LispError("セルの長さが異常です。何らかの文法誤りかも知れません");
            }
            closings.push_back(ends);
            cell = &lisp_.CellAt(cell->cdrInt);
        }
        for (auto it = closings.rbegin(); it != closings.rend(); ++it) {
            out_ += ' ';
            if (*it) out_ += ')';
        }
        CheckTextLength(out_.size());
        return height;
    }

    const Interpreter& lisp_;
    std::string out_;
    std::unordered_map<int, Printed> printed_;
};

}  // namespace

std::string Interpreter::PrintCell(const Cell& cell) const {
    return CellPrinter(*this).Print(cell);
}

}  // namespace lisp
