// LispError: the one exception type of the interpreter; it carries the report text.
//
// Nothing inside the interpreter catches it: the program at the top shows the text (an error
// box in the player, stderr and exit status 1 in vesk). Platform errors met inside built-ins
// (integer conversion, division by zero, file input and output) travel as the same type with
// the platform's own text (LispError::Platform).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace lisp {

class LispError : public std::runtime_error {
  public:
    // Builds the report from the non-empty parts: "line " + location + "：",
    // "( " + routine + " ) ", message, "：" + detail.
    LispError(std::string_view location, std::string_view routine, std::string_view message,
              std::string_view detail);
    // A report that is the message alone (no location, routine or detail).
    explicit LispError(std::string_view message) : LispError({}, {}, message, {}) {}
    // A platform error: the text exactly as the platform words it.
    static LispError Platform(const std::string& text) { return LispError(text, Raw{}); }

    const std::string& Report() const noexcept { return report_; }

  private:
    struct Raw {};
    LispError(const std::string& text, Raw) : std::runtime_error(text), report_(text) {}
    static std::string BuildReport(std::string_view location, std::string_view routine,
                                   std::string_view message, std::string_view detail);

    std::string report_;
};

}  // namespace lisp
