// The reader: source lines to tokens, and the read of a range of tokens into cells (each list
// read by ListReader).
#include <string>

#include "Interpreter.h"
#include "JString.h"
#include "ReaderText.h"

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
            if (location < 0) location = reader_.PlaceLocation(place, lineNumber);
            reader_.tokens.push_back(reader_.TokenText(token, Names()));
            reader_.tokenLocations.push_back(location);
        }
    }
    if (depth > 0) {
        throw LispError(place + " " + std::to_string(outermostOpenLine), {},
                        "「(」が " + std::to_string(depth) + " 個過剰です", {});
    }
}

std::string_view Interpreter::Token(int index) const {
    if (index < 0 || index >= TokenCount()) return {};
    return reader_.tokens[static_cast<std::size_t>(index)].view();
}

std::string_view Interpreter::TokenLocation(int index) const {
    if (index < 0 || index >= TokenCount()) return {};
    return LocationText(reader_.tokenLocations[static_cast<std::size_t>(index)]);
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

int Interpreter::ReadList(int before, int last) {
    return ListReader(*this).ReadList(before, last);
}

}  // namespace lisp
