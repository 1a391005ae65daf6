// ValuesEqual compares lists cell by cell: the same results as comparing their printed forms,
// without printing, and fast on shared structure.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DryRunHost.h"
#include "Interpreter.h"
#include "PlayerInterpreter.h"
#include "StandardBuiltins.h"
#include "ValuesEqual.h"

namespace {

// Values of every kind a list can hold, and lists that differ from each other only in one
// respect: quote marks, dotted ends, texts against symbols, nil against (), case of symbols,
// shared against copied sub-lists.
const char* const kValues[] = {
    "nil",
    "t",
    "1",
    "\"1\"",
    "'a",
    "'A",
    "\"a\"",
    "'(a)",
    "'(A)",
    "'(\"a\")",
    "'(a b)",
    "'(a . b)",
    "'(a b . c)",
    "'(a . (b))",
    "'(a (b))",
    "'((a) b)",
    "'(nil)",
    "'(())",
    "'(nil . nil)",
    "'(a . nil)",
    "'(a . ())",
    "'('a)",
    "'(''a)",
    "''(a)",
    "'''(a)",
    "'(t)",
    "'(T)",
    "'(1 \"1\")",
    "'(1 . \"1\")",
    "'(1 . 2)",
    "'(1 2)",
    "'(\"a b\")",
    "'(\"a\" \"b\")",
    "(list 1 2)",
    "(cons 1 2)",
    "(cons 1 nil)",
    "(cons 1 '(2))",
    "(list (list 1))",
    "'((1))",
    "(let ((s '(1 2))) (list s s))",
    "'((1 2) (1 2))",
    "'((1 2) (1 3))",
    "(list 'a (quit))",
    "(list 'a 'Quit)",
    "'(a . t)",
    "'(a t)",
    "'((a . b) . c)",
    "'(((a)))",
    "'(((b)))",
};

// The rule ValuesEqual replaced: lists equal when their printed forms are.
bool PrintedFormsEqual(const lisp::Interpreter& lisp, const lisp::Cell& a, const lisp::Cell& b) {
    if (a.carType != b.carType || a.carType != lisp::ctList) return lisp::ValuesEqual(lisp, a, b);
    const auto printed = [&lisp](lisp::Cell value) {
        value.endMark = 0;
        value.cdrType = lisp::ctNil;
        return lisp.PrintCell(value);
    };
    return printed(a) == printed(b);
}

class ValuesEqualTest : public ::testing::Test {
  protected:
    ValuesEqualTest()
        : host_(host::Trace(std::make_unique<std::ostringstream>(), false), {}, {}),
          lisp_(host_, test_support::PlayerEmbeddingWith(host_, player_,
                                                         lisp::StandardBuiltinTables(player_))) {
        lisp_.InitInterpreter();
    }

    // Each value stays in a global of its own: a collection may run while the next is made.
    lisp::Cell Value(const std::string& text, std::size_t index) {
        const std::string name = "value" + std::to_string(index);
        lisp_.LoadString("(setq " + name + " " + text + ")");
        lisp::Cell value;
        lisp_.ReadGlobalVar(name, value);
        return value;
    }

    host::DryRunHost host_;
    session::PlayerState player_;
    lisp::Interpreter lisp_;
};

TEST_F(ValuesEqualTest, AgreesWithPrintedFormsForEveryPair) {
    std::vector<lisp::Cell> values;
    for (const char* text : kValues) values.push_back(Value(text, values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = 0; j < values.size(); ++j) {
            EXPECT_EQ(PrintedFormsEqual(lisp_, values[i], values[j]),
                      lisp::ValuesEqual(lisp_, values[i], values[j]))
                << kValues[i] << " against " << kValues[j];
        }
    }
}

// 2^40 leaves if printed: compared once per pair of cells.
TEST_F(ValuesEqualTest, ComparesSharedStructureWithoutWalkingEveryPath) {
    const lisp::Cell x = Value("(let ((x 1)) (dotimes (i 40) (setq x (list x x))) x)", 0);
    const lisp::Cell y = Value("(let ((y 1)) (dotimes (i 40) (setq y (list y y))) y)", 1);
    const lisp::Cell z = Value("(let ((z 2)) (dotimes (i 40) (setq z (list z z))) z)", 2);
    EXPECT_TRUE(lisp::ValuesEqual(lisp_, x, x));
    EXPECT_TRUE(lisp::ValuesEqual(lisp_, x, y));
    EXPECT_FALSE(lisp::ValuesEqual(lisp_, x, z));
}

}  // namespace
