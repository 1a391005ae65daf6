// Reclaiming cells: collections at every new cell (the check mode) at the awkward moments of an
// evaluation, and every value that is still held comes through whole.
#include "LispFixture.h"

namespace lisp_test {
namespace {

struct KeptCase {
    const char* moment;
    std::string script;
    std::string value;
};

class Collector : public LispFixture, public ::testing::WithParamInterface<KeptCase> {
  protected:
    Collector() { lisp.CheckCells(true); }
};

TEST_P(Collector, KeepsEveryValueStillHeld) {
    EXPECT_EQ(Run(GetParam().script), GetParam().value) << GetParam().moment;
}

INSTANTIATE_TEST_SUITE_P(
    Moments, Collector,
    ::testing::Values(
        KeptCase{"list's arguments", "(list (list 1 2) (list 3 4) (cons 5 (list 6)))",
                 "((1 2 )  (3 4 )  (5 6 )  )   "},
        KeptCase{"cons's car while its cdr is made", "(cons (list 1 2) (list 3))",
                 "((1 2 )  3 )  "},
        KeptCase{"append's lists", "(append (list 1 2) (list 3) (list 4 5))", "(1 2 3 4 5 )     "},
        KeptCase{"a user function's arguments waiting for its frame",
                 "(defun f (a b c) (list c b a))\n(f (list 1) (list 2) (list 3))",
                 "((3 ) (2 ) (1 ) )   "},
        KeptCase{"let's bindings", "(let ((a (list 1 2)) (b (list 3))) (list a b))",
                 "((1 2 )  (3 ) )  "},
        KeptCase{"dotimes", "(setq r nil)\n(dotimes (i 3) (setq r (cons (list i) r)))\nr",
                 "((2 ) (1 ) (0 ) )   "},
        KeptCase{"while",
                 "(setq i 0)\n(setq r nil)\n"
                 "(while (< i 3) (setq r (append r (list i))) (setq i (+ i 1)))\nr",
                 "(0 1 2 )   "},
        KeptCase{"a list carried out of a loop by return", "(loop (return (list 1 9)))",
                 "(1 9 )  "},
        KeptCase{"a function redefined while it runs",
                 "(defun f (n) (defun f (n) (list 'new n)) (list 'old n (list 1 2)))\n"
                 "(list (f 1) (f 2))",
                 "((old 1 (1 2 )  )   (new 2 )  )  "},
        KeptCase{"a global's list across many collections",
                 "(setq g (list 1 2 3))\n(dotimes (i 50) (list i i))\ng", "(1 2 3 )   "}));

// A collection frees what nothing reaches: a loop of garbage ends with the heap no higher than
// the data it keeps.
TEST_F(LispFixture, GarbageIsReclaimedAndPlansStillAgree) {
    EXPECT_EQ(Run("(defun sq (x) (* x x))\n(setq s 0)\n"
                  "(dotimes (i 100000) (list i i) (setq s (+ s (sq 2))))\ns"),
              "400000 ");
    lisp.Collect();
    EXPECT_LT(lisp.CellsUsed(), 100);
}

// A form planned in cells that a collection frees: a text read later into the same cells is
// evaluated as it is written, not by the plan of the form that was there.
TEST_F(LispFixture, APlanDoesNotOutliveItsFreedCells) {
    const auto value = [&](const char* name) {
        lisp::Cell cell;
        lisp.ReadGlobalVar(name, cell);
        return lisp.PrintCell(cell);
    };
    lisp.LoadString("(dotimes (i 3) (setq r (+ 1 2)))");
    EXPECT_EQ(value("r"), "3 ");
    lisp.Collect();
    lisp.LoadString("(dotimes (i 3) (setq r (* 5 6)))");
    EXPECT_EQ(value("r"), "30 ");
}

}  // namespace
}  // namespace lisp_test
