// PrintCell: a cell back to text, exact to the blank.
#include <vector>

#include "Interpreter.h"

namespace lisp {

namespace {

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

}  // namespace

std::string Interpreter::PrintCell(const Cell& cell) const {
    std::string out;
    PrintInto(out, cell, 1);
    return out;
}

// Printing the cdr of a list cell by recursing into the next cell and closing after it would
// recurse once per element; here the chain of one list is a loop and the closings are kept until its end, so only
// sub-lists in car parts recurse.
void Interpreter::PrintInto(std::string& out, const Cell& start, int depth) const {
    if (depth > kMaxNestingDepth) throw LispError("リストの入れ子が深すぎます");
    std::vector<bool> closings;  // per chain step: the blank after it, then ")" when true
    const Cell* cell = &start;
    for (;;) {
        out.append(static_cast<std::size_t>(cell->quotes > 0 ? cell->quotes : 0), '\'');
        switch (cell->carType) {
            case ctNil:
                out += "nil";
                break;
            case ctList:
                out += '(';
                PrintInto(out, CellAt(cell->carInt), depth + 1);
                break;
            case ctQuit:
                out += "Quit";
                break;
            default:
                AppendAtom(out, cell->carType, cell->carInt, cell->carText);
                break;
        }
        out += ' ';
        // Shared structure prints as often as it is referred to: the length is checked as
        // the text grows, long before the memory runs out.
        CheckTextLength(out.size());
        const bool ends = cell->endMark > 0;
        if (ends && cell->cdrType != ctNil) {
            out += ". ";
            if (cell->cdrType == ctList) out += '(';
        }
        if (cell->cdrType != ctList) {
            AppendAtom(out, cell->cdrType, cell->cdrInt, cell->cdrText);
            if (ends) out += ')';
            break;
        }
        if (closings.size() >= static_cast<std::size_t>(kCellCount)) {
            throw LispError("セルの長さが異常です。何らかの文法誤りかも知れません");
        }
        closings.push_back(ends);
        cell = &CellAt(cell->cdrInt);
    }
    for (auto it = closings.rbegin(); it != closings.rend(); ++it) {
        out += ' ';
        if (*it) out += ')';
    }
}

}  // namespace lisp
