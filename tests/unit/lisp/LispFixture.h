// An interpreter on the fake desktop, initialised, with the test built-ins.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeHost.h"
#include "Interpreter.h"
#include "TestBuiltins.h"

namespace lisp_test {

class LispFixture : public ::testing::Test {
  protected:
    LispFixture() : lisp(host, player, {TestBuiltins()}) { lisp.InitInterpreter(); }

    // The console's way: a fresh interpreter, the lines, the printed last value.
    std::string Run(const std::string& text) { return lisp.EvaluateConsoleText(Lines(text)); }

    // The report of the error that Run raises ("" when it raises none).
    std::string ErrorOf(const std::string& text) {
        try {
            Run(text);
        } catch (const lisp::LispError& error) {
            return error.Report();
        }
        return "";
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t lf; (lf = text.find('\n', start)) != std::string::npos; start = lf + 1) {
            lines.push_back(text.substr(start, lf - start));
        }
        lines.push_back(text.substr(start));
        return lines;
    }

    FakeHost host;
    lisp::PlayerState player;
    lisp::Interpreter lisp;
};

}  // namespace lisp_test
