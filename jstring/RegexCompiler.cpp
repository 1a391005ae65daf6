#include "RegexCompiler.h"

#include <cstring>
#include <vector>

#include "JString.h"
#include "RegexReach.h"

namespace jstr {
namespace {

const char kBadParens[] = "Mismatched '(' and ')' in regular expression";
const char kBadBracket[] = "Unexpected character within '[...]' in regular expression";
const char kBadBraceContent[] = "Invalid range in '{}' in regular expression";
const char kBadBraces[] = "Mismatched '{' and '}' in regular expression";
const char kBadEscape[] = "Invalid escape in regular expression";
const char kEscapeAtEnd[] = "Invalid escape at end of regular expression";
const char kBadRange[] = "Invalid range in bracket expression.";
const char kBadRangeStart[] = "Invalid start of '[x-x]' range in regular expression";
const char kBadRangeEnd[] = "Invalid end of '[x-x]' range in regular expression";
const char kBadDash[] = "Invalid location of '-' within '[...]' in POSIX regular expression";
const char kUnclosedClass[] = "Invalid character class in regular expression";
const char kUnknownClass[] = "Invalid character class.";
const char kUnclosedCollating[] = "Invalid collating element in regular expression";
const char kBadCollating[] = "Invalid collate element.";
const char kBadEquivalence[] = "Invalid equivalence class.";
const char kIncompleteOpen[] = "Incomplete '[[' character class in regular expression";
const char kCountTooLarge[] = "繰り返しの回数が大きすぎます";
const char kProgramTooLarge[] = "正規表現が長すぎます";
const char kNestedTooDeep[] = "括弧の入れ子が深すぎます";

// Characters a backslash makes literal, and AWK's escape letters with what they stand for.
const char kEscapedLiterals[] = "^$\\.*+?()[{|";
const char kEscapeLetters[] = "\"/abfnrtv";
const char kEscapeValues[] = "\"/\a\b\f\n\r\t\v";

constexpr int kUnbounded = -1;

bool IsAsciiIn(int code, const char* set) {
    return code > 0 && code < 128 && std::strchr(set, code) != nullptr;
}
bool IsDigit(int code) {
    return code >= '0' && code <= '9';
}
bool IsOctalDigit(int code) {
    return code >= '0' && code <= '7';
}
bool IsUpper(int code) {
    return code >= 'A' && code <= 'Z';
}
bool IsLower(int code) {
    return code >= 'a' && code <= 'z';
}
int LowerAscii(int code) {
    return IsUpper(code) ? code - 'A' + 'a' : code;
}

// The named classes of a bracket expression, over single-byte characters only.
bool IsInNamedClass(const std::string& name, int c) {
    const bool alpha = IsUpper(c) || IsLower(c);
    const bool space = c == ' ' || (c >= '\t' && c <= '\r');
    const bool graph = c > ' ' && c < 127;
    if (name == "alpha") return alpha;
    if (name == "digit" || name == "d") return IsDigit(c);
    if (name == "alnum") return alpha || IsDigit(c);
    if (name == "w") return alpha || IsDigit(c) || c == '_';
    if (name == "space" || name == "s") return space;
    if (name == "blank") return c == ' ' || c == '\t';
    if (name == "upper") return IsUpper(c);
    if (name == "lower") return IsLower(c);
    if (name == "xdigit") return IsDigit(c) || (LowerAscii(c) >= 'a' && LowerAscii(c) <= 'f');
    if (name == "cntrl") return c < ' ' || c == 127;
    if (name == "print") return graph || c == ' ';
    if (name == "graph") return graph;
    return name == "punct" && graph && !alpha && !IsDigit(c);
}

bool IsClassName(const std::string& name) {
    static const char* const kNames[] = {"alpha",  "digit", "d",     "alnum", "w",
                                         "space",  "s",     "blank", "upper", "lower",
                                         "xdigit", "cntrl", "print", "graph", "punct"};
    for (const char* known : kNames) {
        if (name == known) return true;
    }
    return false;
}

// The names of the single-byte characters a bracket's [.name.] and [=name=] accept.
const char* const kCollatingNames[128] = {"NUL",
                                          "SOH",
                                          "STX",
                                          "ETX",
                                          "EOT",
                                          "ENQ",
                                          "ACK",
                                          "alert",
                                          "backspace",
                                          "tab",
                                          "newline",
                                          "vertical-tab",
                                          "form-feed",
                                          "carriage-return",
                                          "SO",
                                          "SI",
                                          "DLE",
                                          "DC1",
                                          "DC2",
                                          "DC3",
                                          "DC4",
                                          "NAK",
                                          "SYN",
                                          "ETB",
                                          "CAN",
                                          "EM",
                                          "SUB",
                                          "ESC",
                                          "IS4",
                                          "IS3",
                                          "IS2",
                                          "IS1",
                                          "space",
                                          "exclamation-mark",
                                          "quotation-mark",
                                          "number-sign",
                                          "dollar-sign",
                                          "percent-sign",
                                          "ampersand",
                                          "apostrophe",
                                          "left-parenthesis",
                                          "right-parenthesis",
                                          "asterisk",
                                          "plus-sign",
                                          "comma",
                                          "hyphen",
                                          "period",
                                          "slash",
                                          "zero",
                                          "one",
                                          "two",
                                          "three",
                                          "four",
                                          "five",
                                          "six",
                                          "seven",
                                          "eight",
                                          "nine",
                                          "colon",
                                          "semicolon",
                                          "less-than-sign",
                                          "equals-sign",
                                          "greater-than-sign",
                                          "question-mark",
                                          "commercial-at",
                                          "A",
                                          "B",
                                          "C",
                                          "D",
                                          "E",
                                          "F",
                                          "G",
                                          "H",
                                          "I",
                                          "J",
                                          "K",
                                          "L",
                                          "M",
                                          "N",
                                          "O",
                                          "P",
                                          "Q",
                                          "R",
                                          "S",
                                          "T",
                                          "U",
                                          "V",
                                          "W",
                                          "X",
                                          "Y",
                                          "Z",
                                          "left-square-bracket",
                                          "backslash",
                                          "right-square-bracket",
                                          "circumflex",
                                          "underscore",
                                          "grave-accent",
                                          "a",
                                          "b",
                                          "c",
                                          "d",
                                          "e",
                                          "f",
                                          "g",
                                          "h",
                                          "i",
                                          "j",
                                          "k",
                                          "l",
                                          "m",
                                          "n",
                                          "o",
                                          "p",
                                          "q",
                                          "r",
                                          "s",
                                          "t",
                                          "u",
                                          "v",
                                          "w",
                                          "x",
                                          "y",
                                          "z",
                                          "left-curly-bracket",
                                          "vertical-line",
                                          "right-curly-bracket",
                                          "tilde",
                                          "DEL"};

// The character a collating name stands for; -1 for an unknown name.
int CollatingCode(const std::vector<int>& name) {
    std::string text;
    for (const int code : name) {
        if (code <= 0 || code >= 128) return -1;
        text += static_cast<char>(code);
    }
    for (int code = 0; code < 128; ++code) {
        if (text == kCollatingNames[code]) return code;
    }
    return -1;
}

using Fragment = std::vector<RegexInst>;

void CheckSize(std::size_t size) {
    if (size > static_cast<std::size_t>(kMaxProgramSize)) throw RegexError(kProgramTooLarge);
}

void Append(Fragment& target, const Fragment& piece) {
    CheckSize(target.size() + piece.size());
    target.insert(target.end(), piece.begin(), piece.end());
}

int Size(const Fragment& piece) {
    return static_cast<int>(piece.size());
}

// Either side, the left one first.
Fragment Either(const Fragment& left, const Fragment& right) {
    Fragment result{{RegexOp::Split, 1, Size(left) + 2}};
    Append(result, left);
    result.push_back({RegexOp::Jump, Size(right) + 1});
    Append(result, right);
    return result;
}

Fragment Optional(const Fragment& piece) {
    Fragment result{{RegexOp::Split, 1, Size(piece) + 1}};
    Append(result, piece);
    return result;
}

Fragment Star(const Fragment& piece) {
    Fragment result = Optional(piece);
    result.front().alt += 1;
    result.push_back({RegexOp::Jump, -(Size(piece) + 1)});
    return result;
}

Fragment Plus(const Fragment& piece) {
    Fragment result = piece;
    result.push_back({RegexOp::Split, -Size(piece), 1});
    return result;
}

// piece{min,max}: min copies, then max - min optional ones (or a loop when unbounded).
Fragment Counted(const Fragment& piece, int min, int max) {
    const std::size_t copies = static_cast<std::size_t>(max == kUnbounded ? min + 2 : max + 1);
    CheckSize(copies * (piece.size() + 1));
    Fragment result;
    for (int count = 0; count < min; ++count) Append(result, piece);
    if (max == kUnbounded) {
        Append(result, Star(piece));
    } else {
        const Fragment optional = Optional(piece);
        for (int count = min; count < max; ++count) Append(result, optional);
    }
    return result;
}

class Parser {
  public:
    explicit Parser(const std::string& pattern) {
        for (const char* pos = pattern.c_str(); *pos != '\0'; jstr::JNextChar(pos)) {
            codes_.push_back(jstr::JCharCodeAt(pos));
        }
    }

    RegexProgram Compile() {
        Fragment code = Alternatives();
        if (!AtEnd()) throw RegexError(kBadParens);  // a ')' with no '('
        code.push_back({RegexOp::Match});
        RegexProgram program;
        program.code = std::move(code);
        program.classes = std::move(classes_);
        return program;
    }

  private:
    bool AtEnd() const { return next_ == codes_.size(); }
    int Peek() const { return AtEnd() ? 0 : codes_[next_]; }
    int Take() { return codes_[next_++]; }
    bool Accept(int code) {
        if (AtEnd() || Peek() != code) return false;
        ++next_;
        return true;
    }

    Fragment Alternatives() {
        Fragment result = Sequence();
        while (Accept('|')) result = Either(result, Sequence());
        return result;
    }

    Fragment Sequence() {
        Fragment result;
        while (!AtEnd() && Peek() != '|' && Peek() != ')') Append(result, Term());
        return result;
    }

    Fragment Term() {
        if (Accept('^')) return {{RegexOp::TextStart}};
        if (Accept('$')) return {{RegexOp::TextEnd}};
        Fragment result = Atom();
        for (;;) {
            if (Accept('*')) {
                result = Star(result);
            } else if (Accept('+')) {
                result = Plus(result);
            } else if (Accept('?')) {
                result = Optional(result);
            } else if (Accept('{')) {
                result = Braces(result);
            } else {
                return result;
            }
        }
    }

    Fragment Atom() {
        const int code = Take();
        if (code == '(') return Group();
        if (IsAsciiIn(code, "*+?{")) throw RegexError(kBadParens);  // nothing to repeat
        if (code == '.') return {{RegexOp::Any}};
        if (code == '[') return Bracket();
        return {{RegexOp::Char, code == '\\' ? Escape() : code}};
    }

    Fragment Group() {
        if (++depth_ > kMaxGroupDepth) throw RegexError(kNestedTooDeep);
        Fragment inner = Alternatives();
        if (!Accept(')')) throw RegexError(kBadParens);
        --depth_;
        return inner;
    }

    // The character a backslash sequence stands for; the backslash is already taken.
    int Escape(const char* atEndError = kEscapeAtEnd) {
        if (AtEnd()) throw RegexError(atEndError);
        const int code = Take();
        if (IsAsciiIn(code, kEscapedLiterals)) return code;
        if (IsAsciiIn(code, kEscapeLetters)) {
            return kEscapeValues[std::strchr(kEscapeLetters, code) - kEscapeLetters];
        }
        if (!IsOctalDigit(code)) throw RegexError(kBadEscape);
        int value = code - '0';
        for (int digits = 1; digits < 3 && IsOctalDigit(Peek()); ++digits) {
            value = value * 8 + Take() - '0';
        }
        return value;
    }

    // The token after a counted repetition is read before its counts are judged, so a faulty
    // escape there is the fault reported.
    void CheckEscapeAhead() {
        const std::size_t here = next_;
        if (!Accept('\\')) return;
        Escape();
        next_ = here;
    }

    // {m}, {m,} or {m,n}; the '{' is already taken.
    Fragment Braces(const Fragment& piece) {
        if (!IsDigit(Peek())) throw RegexError(kBadBraceContent);
        const int min = Count();
        int max = min;
        if (Accept(',')) max = IsDigit(Peek()) ? Count() : kUnbounded;
        if (AtEnd()) throw RegexError(kBadBraces);
        const int close = Take();
        if (close == ',') throw RegexError(kBadBraces);
        if (close != '}') throw RegexError(kBadBraceContent);
        CheckEscapeAhead();
        if (max != kUnbounded && max < min) throw RegexError(kBadBraceContent);
        if (min > kMaxRepeatCount || max > kMaxRepeatCount) throw RegexError(kCountTooLarge);
        return Counted(piece, min, max);
    }

    // Decimal digits, held just above the largest count allowed so that any length of them fits.
    int Count() {
        int value = 0;
        while (IsDigit(Peek())) value = std::min(value * 10 + Take() - '0', kMaxRepeatCount + 1);
        return value;
    }

    // One item of a bracket expression. The item after the one in hand is always read first,
    // so a fault in reading it is reported before a fault in the one in hand.
    struct BracketToken {
        enum Kind { End, Close, Dash, Char, Named };
        explicit BracketToken(Kind kind, int code = 0) : kind(kind), code(code) {}
        Kind kind;
        int code;               // Char: the character; Named: ':', '=' or '.'
        std::vector<int> name;  // Named: the text between the delimiters
    };

    BracketToken ScanBracket(bool first) {
        if (AtEnd()) return BracketToken(BracketToken::End);
        const int code = Take();
        if (code == ']' && !first) return BracketToken(BracketToken::Close);
        if (code == '-') return BracketToken(BracketToken::Dash, code);
        if (code == '\\') return BracketToken(BracketToken::Char, Escape(kBadEscape));
        if (code != '[') return BracketToken(BracketToken::Char, code);
        if (AtEnd()) throw RegexError(kIncompleteOpen);
        if (!IsAsciiIn(Peek(), ":.=")) return BracketToken(BracketToken::Char, code);
        BracketToken named{BracketToken::Named, Take()};
        while (!AtEnd() && Peek() != named.code) named.name.push_back(Take());
        if (AtEnd() || next_ + 1 == codes_.size() || codes_[next_ + 1] != ']') {
            throw RegexError(named.code == ':' ? kUnclosedClass : kUnclosedCollating);
        }
        next_ += 2;
        return named;
    }

    // What a bracket item leaves for a following '-': a character starts a range.
    enum class Item { None, Char, Class };

    // [...]; the '[' is already taken.
    Fragment Bracket() {
        CharClass set;
        set.negated = Accept('^');
        Item last = Item::None;
        int lastCode = 0;
        BracketToken token = ScanBracket(true);
        if (token.kind == BracketToken::Dash) token.kind = BracketToken::Char;  // '-' first
        for (;;) {
            BracketToken item = std::move(token);
            if (item.kind == BracketToken::End) throw RegexError(kBadBracket);
            if (item.kind == BracketToken::Close) break;
            token = ScanBracket(false);
            if (item.kind == BracketToken::Char) {
                lastCode = item.code;
                set.AddRange(lastCode, lastCode);
                last = Item::Char;
            } else if (item.kind == BracketToken::Named) {
                last = NamedItem(set, item, lastCode);
            } else if (token.kind == BracketToken::Close) {
                set.AddRange('-', '-');  // '-' last
            } else {
                if (last == Item::Class) throw RegexError(kBadRangeStart);
                if (last == Item::None) throw RegexError(kBadDash);
                if (token.kind != BracketToken::Char && token.kind != BracketToken::Dash) {
                    throw RegexError(kBadRangeEnd);
                }
                const int end = token.code;
                token = ScanBracket(false);
                if (end < lastCode) throw RegexError(kBadRange);
                set.AddRange(lastCode, end);
                last = Item::None;
            }
        }
        set.Seal();
        classes_.push_back(std::move(set));
        return {{RegexOp::Class, static_cast<int>(classes_.size()) - 1}};
    }

    // [:class:], [=c=] or [.c.]. A collating element stands for its character, which can start
    // a range.
    static Item NamedItem(CharClass& set, const BracketToken& item, int& code) {
        if (item.code == ':') {
            AddNamedClass(set, item.name);
            return Item::Class;
        }
        code = CollatingCode(item.name);
        if (code < 0) throw RegexError(item.code == '=' ? kBadEquivalence : kBadCollating);
        set.AddRange(code, code);
        if (item.code == '.') return Item::Char;
        // an equivalence class holds both cases of a letter
        if (IsUpper(code) || IsLower(code)) {
            const int lower = LowerAscii(code);
            set.AddRange(lower, lower);
            set.AddRange(lower - 'a' + 'A', lower - 'a' + 'A');
        }
        return Item::Class;
    }
    static void AddNamedClass(CharClass& set, const std::vector<int>& name) {
        std::string lowered;
        for (const int code : name) lowered += static_cast<char>(code < 128 ? LowerAscii(code) : 0);
        if (!IsClassName(lowered)) throw RegexError(kUnknownClass);
        for (int code = 0; code < 128; ++code) {
            if (IsInNamedClass(lowered, code)) set.AddRange(code, code);
        }
    }

    std::vector<int> codes_;
    std::size_t next_ = 0;
    int depth_ = 0;
    std::vector<CharClass> classes_;
};

}  // namespace

RegexProgram CompileRegex(const std::string& pattern, RegexPath path) {
    RegexProgram program = Parser(pattern).Compile();
    program.path = path;
    ListReach(program);
    return program;
}

}  // namespace jstr
