// The reader: source lines to tokens, tokens to cells.
#include <string>

#include "Conversion.h"
#include "Interpreter.h"
#include "JString.h"
#include "ReaderText.h"
#include "ScopedDepth.h"

namespace lisp {

namespace {

// Bytes of the character at pos (2 for a lead byte followed by another byte).
std::size_t CharBytes(std::string_view text, std::size_t pos) {
    if (pos + 1 < text.size() && jstr::JIsLeadByte(static_cast<unsigned char>(text[pos]))) return 2;
    return 1;
}

// Trim's notion of a blank: codes 0 to 32 and 127, and the full-width blank.
std::size_t BlankBytes(std::string_view text, std::size_t pos) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte <= 32 || byte == 127) return 1;
    if (byte == 0x81 && pos + 1 < text.size() &&
        static_cast<unsigned char>(text[pos + 1]) == 0x40) {
        return 2;
    }
    return 0;
}

std::size_t SkipBlanks(std::string_view text, std::size_t pos, std::size_t end) {
    while (pos < end) {
        const std::size_t blank = BlankBytes(text, pos);
        if (blank == 0) break;
        pos += blank;
    }
    return pos;
}

// End of the text [begin, end) without its trailing blanks.
std::size_t TrimmedEnd(std::string_view text, std::size_t begin, std::size_t end) {
    std::size_t trimmed = begin;
    for (std::size_t pos = begin; pos < end;) {
        const std::size_t blank = BlankBytes(text, pos);
        const std::size_t step = blank != 0 ? blank : CharBytes(text, pos);
        pos += step;
        if (blank == 0) trimmed = pos;
    }
    return trimmed;
}

bool EndsAtom(char c) {
    return c == '(' || c == ')' || c == '\'' || c == '"' || c == ' ' || c == '\t';
}

// Byte offset of the closing double quote at or after pos, npos if the line has none.
std::size_t ClosingQuoteOffset(std::string_view text, std::size_t pos) {
    while (pos < text.size()) {
        const char c = text[pos];
        const std::size_t step = CharBytes(text, pos);
        if (c == '\\' && pos + 1 < text.size() && (text[pos + 1] == '\\' || text[pos + 1] == '"')) {
            pos += 2;
        } else if (c == '"') {
            return pos;
        } else {
            pos += step;
        }
    }
    return std::string_view::npos;
}

}  // namespace

int ClosingQuotePos(std::string_view text) {
    const std::size_t offset = ClosingQuoteOffset(text, 0);
    if (offset == std::string_view::npos) return 0;
    int position = 1;
    for (std::size_t pos = 0; pos < offset; pos += CharBytes(text, pos)) ++position;
    return position;
}

bool IsNumberToken(std::string_view token) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (token.empty()) return false;
    if (token.size() == 1) return digit(token[0]);
    if (!digit(token[0]) && token[0] != '+' && token[0] != '-') return false;
    for (std::size_t i = 1; i < token.size(); ++i) {
        if (!digit(token[i])) return false;
    }
    return true;
}

std::string ReplaceAll(const std::string& text, const std::string& search,
                       const std::string& replacement) {
    return jstr::JReplaceAll(text, search, replacement);
}

LocationId Interpreter::PlaceLocation(const std::string& place, int line) {
    std::string text = place + " " + std::to_string(line);
    const auto found = reader_.locationIds.find(text);
    if (found != reader_.locationIds.end()) return found->second;
    const auto id = static_cast<LocationId>(reader_.locationTexts.size());
    reader_.locationTexts.push_back(text);
    reader_.locationIds.emplace(std::move(text), id);
    return id;
}

void Interpreter::Tokenize(const std::string& place) {
    int depth = 0;
    int outermostOpenLine = 0;  // the line of the "(" that opened the outermost list still open
    for (std::size_t n = 0; n < reader_.sourceLines.size(); ++n) {
        const std::string_view line = reader_.sourceLines[n];
        const int lineNumber = static_cast<int>(n) + 1;
        LocationId location = -1;
        const std::size_t end = TrimmedEnd(line, 0, line.size());
        std::size_t pos = 0;
        for (;;) {
            pos = SkipBlanks(line, pos, end);
            if (pos >= end) break;
            std::string_view token;
            const char c = line[pos];
            if (c == '(' || c == ')' || c == '\'') {
                if (c == '(' && depth++ == 0) outermostOpenLine = lineNumber;
                if (c == ')' && --depth < 0) {
                    throw LispError(place + " " + std::to_string(lineNumber), {}, "「)」が過剰です",
                                    {});
                }
                token = line.substr(pos, 1);
                ++pos;
            } else if (c == '"') {
                const std::size_t close = ClosingQuoteOffset(line.substr(0, end), pos + 1);
                const std::size_t stop = close == std::string_view::npos ? pos + 1 : close + 1;
                token = line.substr(pos, stop - pos);
                pos = stop;
            } else {
                std::size_t stop = pos;
                while (stop < end && !EndsAtom(line[stop])) stop += CharBytes(line, stop);
                token = line.substr(pos, TrimmedEnd(line, pos, stop) - pos);
                pos = stop;
            }
            if (token.empty()) continue;
            if (location < 0) location = PlaceLocation(place, lineNumber);
            reader_.tokens.push_back(TokenText(token));
            reader_.tokenLocations.push_back(location);
        }
    }
    if (depth > 0) {
        throw LispError(place + " " + std::to_string(outermostOpenLine), {},
                        "「(」が " + std::to_string(depth) + " 個過剰です", {});
    }
}

// Strings and numbers get texts of their own: the name table keeps only names and punctuation,
// so it does not grow with the data a long-running script reads.
Text Interpreter::TokenText(std::string_view token) {
    const auto first = static_cast<unsigned char>(token[0]);
    if (token.size() == 1 && first < reader_.singleByteTokens.size()) {
        // Parentheses, quote marks, one-letter names and digits: looked up once.
        Text& known = reader_.singleByteTokens[first];
        if (known.empty()) known = Names().SharedText(Names().IndexOf(token));
        return known;
    }
    if (first == '"' || IsNumberToken(token) || token.substr(0, 2) == "#x") return Text(token);
    return Names().SharedText(Names().IndexOf(token));
}

std::string_view Interpreter::Token(int index) const {
    if (index < 0 || index >= TokenCount()) return {};
    return reader_.tokens[static_cast<std::size_t>(index)].view();
}

std::string_view Interpreter::TokenLocation(int index) const {
    if (index < 0 || index >= TokenCount()) return {};
    return LocationText(reader_.tokenLocations[static_cast<std::size_t>(index)]);
}

bool Interpreter::ReadAtom(const Text& token, int cell, bool car) {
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
        const int index = symbols_.Intern(token, saPlain, 0);
        value = index < 0 ? -index : index;
        stored = token;
    }
    Cell& target = heap_.Write(cell);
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
int Interpreter::TakeToken(int before, int& pos, int last, Text& token) const {
    if (before + pos < last) {
        ++pos;
        token = reader_.tokens[static_cast<std::size_t>(before + pos)];
    } else {
        token = Text();
    }
    return before + pos;
}

// Reads one element into the car part of the cell: an atom, a sub-list or the empty list,
// after any quote marks. A missing element (the tokens end, or a ")" follows a quote mark)
// reads as nil and leaves the ")" to close the list.
void Interpreter::ReadElement(int before, int& pos, int last, int cell) {
    Cell& c = heap_.Write(cell);
    for (;;) {
        Text token;
        const int at = TakeToken(before, pos, last, token);
        c.location =
            at >= 0 && at < TokenCount() ? reader_.tokenLocations[static_cast<std::size_t>(at)] : 0;
        if (token.empty() || token == ")") {
            c.carType = ctNil;
            if (!token.empty()) --pos;
            return;
        }
        if (ReadAtom(token, cell, true)) return;
        if (token == "(") {
            if (Token(before + pos + 1) == ")" && before + pos < last) {
                c.carType = ctNil;
                ++pos;
                return;
            }
            c.carType = ctList;
            c.carInt = heap_.NextReadCell();
            pos += ReadSubList(before, pos, last, c.location);
            c.endMark = -heap_.NextReadCell();
            return;
        }
        ++c.quotes;  // "'"
    }
}

void Interpreter::ReadDottedCdr(int before, int& pos, int last, int cell) {
    Cell& c = heap_.Write(cell);
    Text token;
    int at = TakeToken(before, pos, last, token);
    auto missingClose = [&]() {
        const LocationId location =
            at >= 0 && at < TokenCount() ? reader_.tokenLocations[static_cast<std::size_t>(at)] : 0;
        Fail(location, {}, "ドット対の「)」がありません", {});
    };
    if (token.empty() || token == ")") missingClose();
    if (token == "(") {
        if (Token(before + pos + 1) == ")" && before + pos < last) {
            c.cdrType = ctNil;
            ++pos;
        } else {
            c.cdrType = ctList;
            c.cdrInt = heap_.NextReadCell();
            pos += ReadSubList(before, pos, last, c.location);
        }
    } else {
        ReadAtom(token, cell, false);
    }
    at = TakeToken(before, pos, last, token);
    if (token != ")") missingClose();
}

// ReadList of a sub-list starting after the "(" just taken, within the nesting bound.
int Interpreter::ReadSubList(int before, int pos, int last, LocationId location) {
    const ScopedDepth depth(nestingDepth_, kMaxNestingDepth);
    if (depth.Exceeded()) FailNesting(location, "リストの入れ子が深すぎます");
    return ReadList(before + pos, last);
}

// Reading "the rest of this list" would recurse once per element; it is a loop here: the
// chain of one list is read cell after cell with the same token positions; only sub-lists
// recurse, as deep as their nesting.
int Interpreter::ReadList(int before, int last) {
    if (last == 0) last = TokenCount() - 1;
    int pos = 0;
    for (;;) {
        const int cell = NewReadCell(before, pos);
        ReadElement(before, pos, last, cell);
        Text token;
        TakeToken(before, pos, last, token);
        Cell& c = heap_.Write(cell);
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
        c.cdrInt = heap_.NextReadCell();
        --pos;  // the token starts the next element
    }
}

// The next cell of the read's run; the element it is for starts at token before + pos + 1.
int Interpreter::NewReadCell(int before, int pos) {
    const int cell = heap_.TakeReadCell();
    if (cell == 0) {
        const int at = before + pos + 1;
        const LocationId location =
            at >= 0 && at < TokenCount() ? reader_.tokenLocations[static_cast<std::size_t>(at)] : 0;
        Fail(location, {}, "使用できるセルがなくなりました", {});
    }
    return cell;
}

namespace {

// A read's run of cells, reserved for as long as it lives (no collection can happen inside it).
class ReadRun {
  public:
    ReadRun(CellHeap& heap, int count) : heap_(heap) { heap_.BeginRead(count); }
    ~ReadRun() { heap_.EndRead(); }
    ReadRun(const ReadRun&) = delete;
    ReadRun& operator=(const ReadRun&) = delete;

  private:
    CellHeap& heap_;
};

}  // namespace

// Every element read takes at least one token: the tokens read bound the cells taken.
int Interpreter::ReadForms(int first, int last) {
    readFirst_ = 1;
    readLast_ = 0;
    if (last == 0 && reader_.tokens.empty()) return 0;  // an empty text reads nothing
    const int tokens = (last == 0 ? TokenCount() - 1 : last) - first + 1;
    if (tokens <= 0) return 0;
    if (!heap_.ReadFits(tokens)) Collect();
    int pos = 0;
    {
        const ReadRun run(heap_, tokens);
        readFirst_ = heap_.NextReadCell();
        while (first + pos <= last) pos += ReadList(first + pos - 1, last);
        readLast_ = heap_.NextReadCell() - 1;
    }
    return pos;
}

void Interpreter::FailNesting(LocationId location, std::string_view message) const {
    Fail(location, {}, message, {});
}

}  // namespace lisp
