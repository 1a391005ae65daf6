// Arithmetic evaluated again (values and reports: builtins/PlansTest.cpp): what is remembered
// of old forms, the evaluation bound and the break key's steps.
#include "LispFixture.h"

namespace lisp_test {
namespace {

// Runaway recursion through arithmetic ends in the same report.
TEST_F(LispFixture, DeepArithmeticIsBounded) {
    EXPECT_EQ(ErrorOf("(defun f () (if (< (+ 1 (+ 1 1)) 0) 0 (f)))\n(f)"),
              "line  1：評価の入れ子が深すぎます");
}

// A new run reads new forms into the same cells: nothing of the old ones may be used.
TEST_F(LispFixture, ANewRunForgetsTheOldForms) {
    EXPECT_EQ(Run("(+ 1 2)"), "3 ");
    EXPECT_EQ(Run("(* 4 5)"), "20 ");
    EXPECT_EQ(Run("(< 4 5)"), "t ");
}

// With declarations required, a setq whose variable went out of scope is reported.
TEST_F(LispFixture, AnUndeclaredTargetIsReported) {
    EXPECT_EQ(ErrorOf("{$E}\n(defun f () (setq y 5)) (let ((y 1)) (f) (f)) (f)"),
              "line  2：( setq ) 変数が宣言されていません：y");
}

// Every argument is still an evaluation step of its own, with its break-key check.
TEST_F(LispFixture, EachArgumentChecksTheBreakKey) {
    Run("5");
    EXPECT_EQ(host.keyQueries, 1);
    host.keyQueries = 0;
    Run("(setq r (+ 1 (* 2 3)))");
    EXPECT_EQ(host.keyQueries, 6);  // setq, +, 1, *, 2, 3 (r is not evaluated)
    host.keyQueries = 0;
    Run("(dotimes (i 2) (setq r (+ 1 (* 2 3))))");
    EXPECT_EQ(host.keyQueries, 16);  // dotimes, its limit, twice the body's check and the six
    host.keyQueries = 0;
    Run("(dotimes (i 2) (setq r i))");
    EXPECT_EQ(host.keyQueries, 8);  // dotimes, its limit, twice the body's check, setq and i
    host.keyQueries = 0;
    Run("(dotimes (i 2) (if (< i 1) 3))");
    // dotimes, its limit, twice the body's check, if, <, i, 1 and the branch (then the nil
    // that stands for the missing else)
    EXPECT_EQ(host.keyQueries, 14);
    host.keyQueries = 0;
    Run("(dotimes (i 2) (cond ((< i 1) 3) (t 4)))");
    // dotimes, its limit; then twice the body's check, cond, <, i and 1; the first pass: the
    // clause's body check and 3; the second: t, the body check and 4
    EXPECT_EQ(host.keyQueries, 17);
    host.keyQueries = 0;
    Run("(dotimes (i 2) (incf i) (not (< i 1)))");
    EXPECT_EQ(host.keyQueries, 14);  // dotimes, its limit, twice the body's check, incf, not, <,
                                     // i and 1 (incf's variable is not evaluated)
}

// Writing a cell a plan was made from drops the plan: the form is evaluated as it now stands.
TEST_F(LispFixture, AWrittenCellDropsThePlan) {
    lisp.SourceLines() = {"(+ 1 (* 2 3))"};
    lisp.Tokenize("");
    lisp.ReadForms(0, 0);
    for (int run = 0; run < 3; ++run) EXPECT_EQ(lisp.EvalTopLevel(0, 0), "7 ");  // then planned
    int three = 0;
    for (int i = 1; i <= lisp.CellsUsed(); ++i) {
        if (lisp.CellAt(i).carType == lisp::ctInteger && lisp.CellAt(i).carInt == 3) three = i;
    }
    ASSERT_NE(three, 0);
    lisp.MutableCell(three).carInt = 4;
    EXPECT_EQ(lisp.EvalTopLevel(0, 0), "9 ");
}

// Forms evaluated again remember what their names found. One interpreter, in turn: a parameter
// shadowing a global of its name inside a call and after it, at every depth of a recursion,
// and the parameter an error left bound, which every later form finds until the next
// initialisation.
TEST_F(LispFixture, RememberedNamesFollowTheBindings) {
    struct Step {
        const char* script;  // sets r
        const char* r;       // r printed; "" when the script raises an error
    };
    const Step steps[] = {
        {"(setq x 100) (defun g () (+ x 0)) (defun f (x) (g))"
         "(defun twice (x) (list (g) (f (+ x 1)) (g)))"
         "(dotimes (i 3) (setq r (list (f i) (g) (twice i) (g))))",
         "(2 100 (2 3 2 )   100 )    "},
        {"(defun down (x) (if (< x 1) (g) (+ (g) (down (- x 1)))))"
         "(dotimes (i 3) (setq r (list (down i) (g) (down 3) (g))))",
         "(3 100 6 100 )    "},
        {"(defun bad (x) (car x)) (bad 7)", ""},
        {"(dotimes (i 3) (setq r (list (g) (f i) (g) (down 2))))", "(7 2 7 3 )    "},
    };
    for (const Step& step : steps) {
        const std::string report = test_support::ReportOf([&] { lisp.LoadString(step.script); });
        EXPECT_EQ(report.empty(), *step.r != '\0') << step.script << ": " << report;
        if (*step.r == '\0') continue;
        lisp::Cell r;
        lisp.ReadGlobalVar("r", r);
        EXPECT_EQ(lisp.PrintCell(r), step.r) << step.script;
    }
}

}  // namespace
}  // namespace lisp_test
