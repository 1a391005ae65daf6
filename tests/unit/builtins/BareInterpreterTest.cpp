// The interpreter embedded with the standard names alone: no automation names, no player
// globals, no hooks. The core needs nothing of a desktop.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "DryRunHost.h"
#include "Interpreter.h"
#include "LispRun.h"
#include "StandardBuiltins.h"

namespace {

lisp::Embedding StandardOnly(session::PlayerState& player) {
    lisp::Embedding embedding;
    embedding.tables = lisp::StandardBuiltinTables(player);
    return embedding;
}

class BareInterpreter : public ::testing::Test {
  protected:
    BareInterpreter()
        : host_(host::Trace(std::make_unique<std::ostringstream>(), false), {}, {}),
          lisp_(host_, StandardOnly(player_)) {
        lisp_.InitInterpreter();
    }

    std::string Run(const std::string& text) { return test_support::Outcome(lisp_, text); }

    host::DryRunHost host_;
    session::PlayerState player_;
    lisp::Interpreter lisp_;
};

TEST_F(BareInterpreter, KnowsTheStandardNamesOnly) {
    EXPECT_EQ(lisp_.Symbols().Count(), 106);
    EXPECT_EQ(Run("(defun twice (x) (* x 2)) (twice (car '(21 1)))"), "42 ");
    EXPECT_EQ(Run("(string-upcase \"abc\")"), "\"ABC\" ");
    EXPECT_EQ(Run("(key \"a\")"), "line  1：シンボル属性が関数ではありません：key");
    EXPECT_EQ(Run("*menu*"), "line  1：( - ) シンボルの属性が不正です：*menu*");
}

TEST_F(BareInterpreter, ReadsScriptsAsNamed) {
    // Without a converter hook a script is read as named: a missing one is just missing.
    EXPECT_FALSE(lisp_.LoadFile("no such file.l"));
    EXPECT_EQ(Run("(setq n 0) (dotimes (i 5) (incf n)) n"), "5 ");
}

}  // namespace
