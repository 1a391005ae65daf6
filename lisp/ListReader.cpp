// Reading tokens into cells: one list of the read's run of cells, sub-lists recursing.
#include "ListReader.h"

#include <string>

#include "Conversion.h"
#include "Interpreter.h"
#include "ReaderText.h"
#include "ScopedDepth.h"

namespace lisp {

// Where the token at an index was written; the empty location outside the list.
LocationId ListReader::LocationAt(int at) const {
    if (at < 0 || at >= lisp_.TokenCount()) return 0;
    return lisp_.reader_.tokenLocations[static_cast<std::size_t>(at)];
}

bool ListReader::ReadAtom(const Text& token, int cell, bool car) {
    const std::string_view text = token.view();
    if (text == "(" || text == "'") return false;
    std::int32_t type = ctSymbol;
    std::int32_t value = 0;
    Text stored;
    if (!text.empty() && text[0] == '"') {
        const std::string inner(text.size() >= 2 ? text.substr(1, text.size() - 2)
                                                 : std::string_view());
        type = ctString;
        stored = inner.find('\\') == std::string::npos
                     ? Text(inner)
                     : Text(ReplaceAll(ReplaceAll(inner, "\\\\", "\\"), "\\\"", "\""));
    } else if (text == "nil") {
        type = ctNil;
    } else if (text == "t") {
        type = ctT;
    } else if (text.substr(0, 2) == "#x") {
        type = ctInteger;
        value = StrToInt("$" + std::string(text.substr(2)));
    } else if (IsNumberToken(text)) {
        type = ctInteger;
        value = StrToInt(text);
    } else {
        // Text read while locals are bound is read as at the top level: its names are globals.
        const int index = lisp_.symbols_.Intern(token, saPlain, 0);
        value = index < 0 ? -index : index;
        stored = token;
    }
    Cell& target = lisp_.heap_.Write(cell);
    if (car) {
        target.carType = type;
        target.carInt = value;
        target.carText = std::move(stored);
    } else {
        target.cdrType = type;
        target.cdrInt = value;
        target.cdrText = std::move(stored);
    }
    return true;
}

// Takes the next token of the range (empty when none is left); pos counts tokens taken.
int ListReader::TakeToken(int before, int& pos, int last, Text& token) const {
    if (before + pos < last) {
        ++pos;
        token = lisp_.reader_.tokens[static_cast<std::size_t>(before + pos)];
    } else {
        token = Text();
    }
    return before + pos;
}

// Reads one element into the car part of the cell: an atom, a sub-list or the empty list,
// after any quote marks. A missing element (the tokens end, or a ")" follows a quote mark)
// reads as nil and leaves the ")" to close the list.
void ListReader::ReadElement(int before, int& pos, int last, int cell) {
    Cell& c = lisp_.heap_.Write(cell);
    for (;;) {
        Text token;
        const int at = TakeToken(before, pos, last, token);
        c.location = LocationAt(at);
        if (token.empty() || token == ")") {
            c.carType = ctNil;
            if (!token.empty()) --pos;
            return;
        }
        if (ReadAtom(token, cell, true)) return;
        if (token == "(") {
            if (lisp_.Token(before + pos + 1) == ")" && before + pos < last) {
                c.carType = ctNil;
                ++pos;
                return;
            }
            c.carType = ctList;
            c.carInt = lisp_.heap_.NextReadCell();
            pos += ReadSubList(before, pos, last, c.location);
            c.endMark = -lisp_.heap_.NextReadCell();
            return;
        }
        ++c.quotes;  // "'"
    }
}

void ListReader::ReadDottedCdr(int before, int& pos, int last, int cell) {
    Cell& c = lisp_.heap_.Write(cell);
    Text token;
    int at = TakeToken(before, pos, last, token);
    auto missingClose = [&]() {
        lisp_.Fail(LocationAt(at), {}, "ドット対の「)」がありません", {});
    };
    if (token.empty() || token == ")") missingClose();
    if (token == "(") {
        if (lisp_.Token(before + pos + 1) == ")" && before + pos < last) {
            c.cdrType = ctNil;
            ++pos;
        } else {
            c.cdrType = ctList;
            c.cdrInt = lisp_.heap_.NextReadCell();
            pos += ReadSubList(before, pos, last, c.location);
        }
    } else {
        ReadAtom(token, cell, false);
    }
    at = TakeToken(before, pos, last, token);
    if (token != ")") missingClose();
}

// ReadList of a sub-list starting after the "(" just taken, within the nesting bound.
int ListReader::ReadSubList(int before, int pos, int last, LocationId location) {
    const ScopedDepth depth(lisp_.nestingDepth_, kMaxNestingDepth);
    if (depth.Exceeded()) lisp_.Fail(location, {}, "リストの入れ子が深すぎます", {});
    return ReadList(before + pos, last);
}

// Reading "the rest of this list" would recurse once per element; it is a loop here: the
// chain of one list is read cell after cell with the same token positions; only sub-lists
// recurse, as deep as their nesting.
int ListReader::ReadList(int before, int last) {
    if (last == 0) last = lisp_.TokenCount() - 1;
    int pos = 0;
    for (;;) {
        const int cell = NewReadCell(before, pos);
        ReadElement(before, pos, last, cell);
        Text token;
        TakeToken(before, pos, last, token);
        Cell& c = lisp_.heap_.Write(cell);
        if (token == ".") {
            c.endMark = 1;
            ReadDottedCdr(before, pos, last, cell);
            return pos;
        }
        if (token.empty()) {
            c.cdrType = ctNil;
            return pos;
        }
        if (token == ")") {
            c.cdrType = ctNil;
            c.endMark = 1;
            return pos;
        }
        c.cdrType = ctList;
        c.cdrInt = lisp_.heap_.NextReadCell();
        --pos;  // the token starts the next element
    }
}

// The next cell of the read's run; the element it is for starts at token before + pos + 1.
int ListReader::NewReadCell(int before, int pos) {
    const int cell = lisp_.heap_.TakeReadCell();
    if (cell == 0) {
        lisp_.Fail(LocationAt(before + pos + 1), {}, "使用できるセルがなくなりました", {});
    }
    return cell;
}

}  // namespace lisp
