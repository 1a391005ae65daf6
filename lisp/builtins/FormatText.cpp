#include "FormatText.h"

#include <cstdio>
#include <optional>

#include "JString.h"
#include "LispError.h"
#include "Text.h"

namespace lisp {

namespace {

// Widths and precisions beyond this either way cannot be meant; they are refused like any bad
// directive instead of building a text of gigabytes (or overflowing the padding arithmetic).
constexpr int kMaxFieldSize = 1000000;

struct Directive {
    bool leftJustify = false;
    int width = -1;      // -1: none
    int precision = -1;  // -1: none
    char type = 0;       // upper case
};

class FormatRun {
  public:
    FormatRun(const std::string& format, const std::vector<FormatValue>& values)
        : format_(format), values_(values), p_(format_.c_str()) {}

    std::string Run() {
        while (*p_ != '\0') {
            if (*p_ != '%') {
                jstr::JCopyChar(out_, p_, true);
                continue;
            }
            ++p_;
            if (*p_ == '%') {
                out_ += *p_++;
                continue;
            }
            const Directive directive = ReadDirective();
            Pad(directive, Convert(directive, NextValue()));
        }
        return out_;
    }

  private:
    [[noreturn]] void Invalid() const {
        throw LispError::Platform("書式文字列 '" + format_ +
                                  "' は正しくないか引数の型と一致しません");
    }
    [[noreturn]] void Missing() const {
        throw LispError::Platform("書式文字列 '" + format_ + "' の引数が見つかりません");
    }

    const FormatValue& NextValue() {
        if (argIndex_ >= values_.size()) Missing();
        return values_[argIndex_++];
    }

    // Digits or "*"; nothing when neither is there.
    std::optional<int> ReadNumber() {
        if (*p_ == '*') {
            ++p_;
            const FormatValue& value = NextValue();
            if (value.isText || value.integer > kMaxFieldSize || value.integer < -kMaxFieldSize) {
                Invalid();
            }
            return value.integer;
        }
        if (*p_ < '0' || *p_ > '9') return std::nullopt;
        int number = 0;
        while (*p_ >= '0' && *p_ <= '9') {
            number = number * 10 + (*p_++ - '0');
            if (number > kMaxFieldSize) Invalid();
        }
        return number;
    }

    // A negative width from "*" pads nothing; a negative precision limits nothing.
    Directive ReadDirective() {
        Directive directive;
        std::optional<int> number = ReadNumber();
        if (*p_ == ':') {
            ++p_;
            if (!number || *number < 0) Invalid();
            argIndex_ = static_cast<std::size_t>(*number);
            number.reset();
        }
        if (!number) {
            if (*p_ == '-') {
                directive.leftJustify = true;
                ++p_;
            }
            number = ReadNumber();
        }
        directive.width = number.value_or(-1);
        if (*p_ == '.') {
            ++p_;
            directive.precision = ReadNumber().value_or(0);
        }
        if (*p_ == '\0') Invalid();
        directive.type = jstr::JUpperByte(*p_++);
        return directive;
    }

    // At least precision digits, then the sign.
    static std::string Digits(bool negative, std::string digits, int precision) {
        if (precision > static_cast<int>(digits.size())) {
            digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
        }
        return negative ? "-" + digits : digits;
    }

    // At most precision bytes, never half of a double-byte character.
    static std::string Shortened(const std::string& text, int precision) {
        if (precision < 0 || precision >= static_cast<int>(text.size())) return text;
        std::string cut;
        const char* pos = text.c_str();
        while (*pos != '\0') {
            const int bytes = jstr::JIsLeadChar(pos) ? 2 : 1;
            if (static_cast<int>(cut.size()) + bytes > precision) break;
            jstr::JCopyChar(cut, pos, true);
        }
        return cut;
    }

    std::string Convert(const Directive& d, const FormatValue& value) const {
        const bool wantsText = d.type == 'S';
        if ((d.type != 'D' && d.type != 'U' && d.type != 'X' && !wantsText) ||
            wantsText != value.isText) {
            Invalid();
        }
        if (wantsText) return Shortened(value.text, d.precision);
        const auto bits = static_cast<std::uint32_t>(value.integer);
        if (d.type == 'D') {
            const std::uint32_t magnitude = value.integer < 0 ? 0u - bits : bits;
            return Digits(value.integer < 0, std::to_string(magnitude), d.precision);
        }
        if (d.type == 'U') return Digits(false, std::to_string(bits), d.precision);
        char hex[9];
        std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(bits));
        return Digits(false, hex, d.precision);
    }

    void Pad(const Directive& d, const std::string& text) {
        const int missing = d.width - static_cast<int>(text.size());
        if (missing <= 0) {
            out_ += text;
        } else if (d.leftJustify) {
            out_ += text;
            out_.append(static_cast<std::size_t>(missing), ' ');
        } else {
            out_.append(static_cast<std::size_t>(missing), ' ');
            out_ += text;
        }
        CheckTextLength(out_.size());
    }

    const std::string& format_;
    const std::vector<FormatValue>& values_;
    const char* p_;
    std::size_t argIndex_ = 0;
    std::string out_;
};

}  // namespace

std::string FormatValues(const std::string& format, const std::vector<FormatValue>& values) {
    return FormatRun(format, values).Run();
}

}  // namespace lisp
