// Running Lisp text in a test the way the player's console does, and catching the report an
// error ends it with. One rule for every fixture: the text's lines end at '\n', and the value is
// the printed text exactly as the printer writes it (trailing blanks included).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "Interpreter.h"

namespace test_support {

// The console lines of a test's text.
inline std::vector<std::string> ConsoleLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t lf; (lf = text.find('\n', start)) != std::string::npos; start = lf + 1) {
        lines.push_back(text.substr(start, lf - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

// The console's run: a fresh interpreter, the lines, the printed last value.
inline std::string RunConsole(lisp::Interpreter& lisp, const std::string& text) {
    return lisp.EvaluateConsoleText(ConsoleLines(text));
}

// The report of the error an action raises; "" when it raises none.
template <typename Action>
std::string ReportOf(Action action) {
    try {
        action();
    } catch (const lisp::LispError& error) {
        return error.Report();
    }
    return "";
}

// The report of the error the run raises; "" when it raises none.
inline std::string ErrorOf(lisp::Interpreter& lisp, const std::string& text) {
    return ReportOf([&] { RunConsole(lisp, text); });
}

// The printed value, or the report when the run raises an error.
inline std::string Outcome(lisp::Interpreter& lisp, const std::string& text) {
    try {
        return RunConsole(lisp, text);
    } catch (const lisp::LispError& error) {
        return error.Report();
    }
}

// A script and the report of the error it raises.
struct ErrorCase {
    std::string script;
    std::string report;
};

inline std::ostream& operator<<(std::ostream& out, const ErrorCase& c) {
    return out << c.script;
}

}  // namespace test_support
