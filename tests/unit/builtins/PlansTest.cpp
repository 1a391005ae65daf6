// Arithmetic evaluated again: the interpreter remembers how a nest of arithmetic is made, and
// must give exactly what evaluating it as written gives, values and reports alike.
#include "CoreFixture.h"

namespace core_test {
namespace {

// Each form is evaluated three times in a loop; the last value is printed.
using RepeatedArithmeticTest = ScriptTest;
TEST_P(RepeatedArithmeticTest, GivesTheValueEveryTime) {
    const ScriptCase& c = GetParam();
    const std::string script =
        std::string("(setq r 0) (dotimes (i 3) (setq r ") + c.script + ")) r";
    EXPECT_EQ(fixture_.Run(script), c.expected) << script;
}
INSTANTIATE_TEST_SUITE_P(
    Values, RepeatedArithmeticTest,
    ::testing::Values(
        ScriptCase{"(+ 1 2 3)", "6 "}, ScriptCase{"(- 5)", "5 "}, ScriptCase{"(- 10 1 2)", "7 "},
        ScriptCase{"(* 3 -4)", "-12 "}, ScriptCase{"(/ -7 2)", "-3 "},
        ScriptCase{"(mod -7 2)", "-1 "}, ScriptCase{"(mod (* i 7) (+ i 2))", "2 "},
        ScriptCase{"(+ 2147483647 i)", "-2147483647 "}, ScriptCase{"(mod -2147483648 -1)", "0 "},
        ScriptCase{"(< 1 i 3)", "t "}, ScriptCase{"(>= i 2 2)", "t "},
        ScriptCase{"(/= i i)", "nil "},
        // A test stops at its first failure: the text is never evaluated.
        ScriptCase{"(< 3 1 \"not evaluated\")", "nil "}, ScriptCase{"(MOD 5 3)", "t "},
        ScriptCase{"(+ i '2)", "4 "}, ScriptCase{"(+ (+ (+ i)))", "2 "},
        // Arguments that are no arithmetic are evaluated as written.
        ScriptCase{"(+ i (length \"abc\"))", "5 "}, ScriptCase{"(* 2 (if (< i 1) 1 (- i)))", "4 "},
        ScriptCase{"(if (< i 1) 5 6)", "6 "}, ScriptCase{"(if (> i 5) 5)", "nil "},
        ScriptCase{"(if i 'a 'b)", "a "}, ScriptCase{"(if t ''x)", "x "},
        ScriptCase{"(if (< 5 i \"not evaluated\") 5 6)", "6 "}, ScriptCase{"(IF nil 5 6)", "t "},
        ScriptCase{"(if nil 1 . 2)", "2 "}, ScriptCase{"(if (- i 2) 5 6)", "5 "},
        ScriptCase{"(if (< i 5) (+ i 1) (- i))", "3 "},
        // A fold as if's test is evaluated whole, its side effects included.
        ScriptCase{"(if (+ (setq q i) 1) q)", "2 "}));

// A setq of a value planned alike; the setq's own value and the variable are printed.
using RepeatedSetqTest = ScriptTest;
TEST_P(RepeatedSetqTest, AssignsTheValueEveryTime) {
    const ScriptCase& c = GetParam();
    const std::string script = std::string("(setq v \"x\") (setq r 0) (setq last 0) ") +
                               "(dotimes (i 3) (setq last " + c.script + ")) (list last r)";
    EXPECT_EQ(fixture_.Run(script), c.expected) << script;
}
INSTANTIATE_TEST_SUITE_P(Values, RepeatedSetqTest,
                         ::testing::Values(ScriptCase{"(setq r 5)", "(5 5 )  "},
                                           ScriptCase{"(setq r (* i 2))", "(4 4 )  "},
                                           ScriptCase{"(setq r (< i 1))", "(nil nil )  "},
                                           ScriptCase{"(setq r \"a\")", "(\"a\" \"a\" )  "},
                                           ScriptCase{"(setq r v)", "(\"x\" \"x\" )  "},
                                           ScriptCase{"(setq r nil)", "(nil nil )  "},
                                           ScriptCase{"(setq 'r i)", "(2 2 )  "},
                                           // Written in capitals, setq does nothing.
                                           ScriptCase{"(SETQ r 5)", "(t 0 )  "}));

// The later evaluations meet what the first did not. A form is planned the second time it is
// evaluated, so each change comes after that.
using ChangedArithmeticTest = ScriptTest;
TEST_P(ChangedArithmeticTest, ReportsAsWritten) {
    Check();
}
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedArithmeticTest,
    ::testing::Values(
        ScriptCase{"(setq v 1) (dotimes (i 3) (+ 1 v) (if (> i 0) (setq v \"a\")))",
                   "line  1：( + ) 引数の属性が不正です：v "},
        ScriptCase{"(setq v 1) (dotimes (i 3) (+ 1 (* 2 v)) (if (> i 0) (setq v nil)))",
                   "line  1：( * ) 引数の属性が不正です：v "},
        ScriptCase{"(setq d 1) (dotimes (i 3) (/ 6 d) (if (> i 0) (setq d 0)))", "0 による除算"},
        ScriptCase{"(defun f () (+ 1 2)) (f) (f) (let ((+ 5)) (f))",
                   "line  1：シンボル属性が関数ではありません：+"},
        ScriptCase{"(defun f () (mod 7 w)) (let ((w 2)) (f) (f)) (f)",
                   "line  1：( - ) シンボルの属性が不正です：w"},
        ScriptCase{"(defun f (x) (- x 1)) (f 1) (f 1) (f '(1))",
                   "line  1：( - ) 引数の属性が不正です：x "},
        ScriptCase{"(defun f () (setq g 1)) (f) (f) (defun g () 2) (f)",
                   "line  1：( setq ) シンボルの属性が不正です：g"},
        ScriptCase{"(defun f () (setq a 1)) (f) (f) (let ((setq 5)) (f))",
                   "line  1：シンボル属性が関数ではありません：setq"},
        ScriptCase{"(defun f () (if t 1 2)) (f) (f) (let ((if 5)) (f))",
                   "line  1：シンボル属性が関数ではありません：if"},
        ScriptCase{"(defun f () (if (< 1 2) 1 2)) (f) (f) (let ((< 5)) (f))",
                   "line  1：シンボル属性が関数ではありません：<"},
        // A call finds the function's definition and parameters at its turn; its arguments
        // are evaluated where the call is made.
        ScriptCase{
            "(defun g (x y) (list x y)) (defun h (x) (g (+ x 1) x)) (list (h 1) (h 2) (h 3))",
            "((2 1 )  (3 2 )  (4 3 )  )   "},
        ScriptCase{"(defun g (x) x) (defun h () (g 1)) (h) (h) (defun g (x y) y) (h)",
                   "line  1：( g ) 引数の個数が不正です"},
        ScriptCase{"(defun g (x) x) (defun h () (g 1)) (h) (h) (let ((g 5)) (h))",
                   "line  1：シンボル属性が関数ではありません：g"},
        // A rule inside a nest finds its head at its own turn.
        ScriptCase{"(defun f () (+ 1 (* 2 3))) (f) (f) (let ((* 5)) (f))",
                   "line  1：シンボル属性が関数ではありません：*"},
        // A variable is read at its turn, after the arguments before it have changed it.
        ScriptCase{"(setq v 1) (dotimes (i 3) (+ (progn (if (> i 0) (setq v \"a\")) 1) v))",
                   "line  1：( + ) 引数の属性が不正です：v "},
        ScriptCase{"(setq v 1) (dotimes (i 3) (+ (length \"ab\") (setq v (if (> i 0) nil 1))))",
                   "line  1：( + ) 引数の属性が不正です：(setq v (if (> i 0 )   nil 1 )    )   "}));

// A planned form finds its names again when bindings have come or gone since it last ran:
// a variable, setq's target and a head each find the binding visible at their turn.
using RebindingTest = ScriptTest;
TEST_P(RebindingTest, FindsTheBindingVisibleNow) {
    Check();
}
INSTANTIATE_TEST_SUITE_P(
    Bindings, RebindingTest,
    ::testing::Values(
        ScriptCase{"(setq x 1) (defun g () (+ x 1)) (list (g) (g) (let ((x 10)) (g)) (g))",
                   "(2 2 11 2 )    "},
        ScriptCase{"(setq y 0) (defun h () (setq y 5)) (h) (h) (setq y 0) "
                   "(list (let ((y 1)) (h) y) y)",
                   "(5 0 )  "},
        // The local is stored as written, so only setq's own search finds it.
        ScriptCase{"(setq y 0) (defun h () (setq Y 5)) (h) (h) (setq y 0) "
                   "(list (let ((Y 1)) (h) Y) y)",
                   "(0 0 )  "},
        ScriptCase{"(setq s 0) (defun k (n) (dotimes (i n) (setq s (+ s i))) s) "
                   "(list (k 3) (let ((s 100)) (k 3)) s)",
                   "(3 103 3 )   "},
        // An argument is evaluated in the caller's scope, before the call's parameters exist;
        // the body sees them.
        ScriptCase{"(setq v 7) (defun g () (+ v 1)) (defun p (v w) (list w (g))) "
                   "(list (p 1 (g)) (p 1 (g)) (g))",
                   "((8 2 )  (8 2 )  8 )   "},
        ScriptCase{"(defun f1 () 1) (defun g () (f1)) (g) (g) (list (let ((f1 2)) f1) (g))",
                   "(2 1 )  "}));

// cond, incf, decf and the type tests (not, numberp, stringp, atomp) evaluated again give what
// they give as written, and report as written once what they were planned for has changed.
using PlannedControlTest = ScriptTest;
TEST_P(PlannedControlTest, GivesWhatTheFormGives) {
    Check();
}
INSTANTIATE_TEST_SUITE_P(
    Control, PlannedControlTest,
    ::testing::Values(
        ScriptCase{"(dotimes (i 3) (setq r (cond ((< i 1) 'a) ((< i 2) 'b) (t 'c)))) r", "c "},
        ScriptCase{"(dotimes (i 3) (setq r (cond ((> i 5) 1)))) r", "nil "},
        ScriptCase{"(dotimes (i 3) (setq r (cond ((= i 2) 1 2 (+ i 1))))) r", "3 "},
        ScriptCase{"(setq v nil) (dotimes (i 3) (setq r (cond (v 1) ((not v) 2)))) r", "2 "},
        // A clause's return leaves the function's body.
        ScriptCase{"(defun f (n) (cond ((< n 2) (return 'small))) 'big) "
                   "(list (f 1) (f 3) (f 1) (f 3))",
                   "(small big small big )    "},
        // A clause not reached is never looked at: a malformed one is reported only when it is.
        ScriptCase{"(defun f (x) (cond ((< x 1) 'a) (b))) (list (f 0) (f 0) (f 0))", "(a a a )   "},
        ScriptCase{"(defun f (x) (cond ((< x 1) 'a) (b))) (f 0) (f 0) (f 1)",
                   "line  1：( cond ) 引数の数が不正です：(b ) "},
        ScriptCase{"(setq q 0) (dotimes (i 3) (incf q)) q", "3 "},
        ScriptCase{"(setq q -2147483647) (dotimes (i 3) (decf q)) q", "2147483646 "},
        ScriptCase{"(setq q 5) (dotimes (i 3) (setq r (incf q))) r", "8 "},
        ScriptCase{"(setq q 0) (dotimes (i 3) (incf 'q)) q", "3 "},
        ScriptCase{"(setq q 1) (dotimes (i 3) (setq r (INCF q))) (list r q)", "(t 1 )  "},
        ScriptCase{"(dotimes (i 3) (setq r (list (not i) (not t) (not nil) (numberp i) "
                   "(stringp \"a\") (atomp '(1)) (not (< i 1)) (NOT t)))) r",
                   "(t nil t t t nil t t )        "},
        ScriptCase{"(dotimes (i 3) (setq r (if (not (< i 1)) 'a 'b))) r", "a "},
        ScriptCase{"(dotimes (i 3) (setq r (not (+ i 1)))) r", "t "},
        // What the plans were made for changes.
        ScriptCase{"(setq q 1) (dotimes (i 3) (incf q) (if (> i 0) (setq q \"a\")))",
                   "line  1：( incf ) 引数が変数でないか、値が数値ではありません：(q ) "},
        ScriptCase{"(defun f () (incf w)) (let ((w 1)) (f) (f)) (f)",
                   "line  1：( incf ) 引数が変数でないか、値が数値ではありません：(w ) "},
        ScriptCase{"(defun f () (incf w)) (let ((w 1)) (f) (f) (f) w)", "4 "},
        ScriptCase{"(defun f () (not nil)) (f) (f) (let ((not 5)) (f))",
                   "line  1：シンボル属性が関数ではありません：not"},
        ScriptCase{"(defun f () (if (not nil) 1 2)) (f) (f) (defun not (x) nil) (f)", "2 "},
        ScriptCase{"(defun f () (cond (t 1))) (f) (f) (let ((cond 5)) (f))",
                   "line  1：シンボル属性が関数ではありません：cond"},
        ScriptCase{"(setq q 0) (defun f () (decf q)) (f) (f) (let ((decf 5)) (f))",
                   "line  1：シンボル属性が関数ではありません：decf"},
        ScriptCase{"(defun f (x) (cond ((< x 1) 'a) (t 'b))) (f 1) (f 2) (f \"s\")",
                   "line  1：( < ) 引数の属性が不正です：x "}));

// A string measure in arithmetic, (length variable), is read from the variable while the
// variable holds a string and `length` is still the built-in; anything else is evaluated as
// written, with the same value or report.
using MeasuredArgumentTest = ScriptTest;
TEST_P(MeasuredArgumentTest, GivesWhatTheCallGives) {
    Check();
}
INSTANTIATE_TEST_SUITE_P(
    Measures, MeasuredArgumentTest,
    ::testing::Values(
        ScriptCase{"(setq s \"abc\") (setq r 0) (dotimes (i 3) (setq r (+ i (length s)))) r", "5 "},
        ScriptCase{"(setq s \"あいう\") (setq r 0) (dotimes (i 3) (setq r (* i (length s)))) r",
                   "6 "},
        ScriptCase{
            "(setq s \"abc\") (setq r 0) (dotimes (i 3) (setq r (if (> (length s) 2) 1 0))) r",
            "1 "},
        // Values that are no string: the call as written.
        ScriptCase{"(setq r 0) (dotimes (i 3) (setq r (let ((s '(1 2 3))) (+ i (length s))))) r",
                   "5 "},
        ScriptCase{"(setq r 0) (dotimes (i 3) (setq r (let ((s nil)) (+ i (length s))))) r", "2 "},
        ScriptCase{"(defun f () (+ 1 (length s))) (setq s \"ab\") (list (f) (f) "
                   "(progn (setq s '(1 2 3 4)) (f)))",
                   "(3 3 5 )   "},
        ScriptCase{"(setq s \"ab\") (dotimes (i 3) (+ 1 (length s)) (if (> i 0) (setq s 5)))",
                   "line  1：( length ) 引数の属性が不正です：s "},
        ScriptCase{"(defun f () (+ 1 (length w))) (let ((w \"ab\")) (f) (f)) (f)",
                   "line  1：( - ) シンボルの属性が不正です：w"},
        // The head as it stands: shadowed, redefined, or written in capitals (no such row).
        ScriptCase{"(defun f () (+ 1 (length s))) (setq s \"ab\") (f) (f) (let ((length 5)) (f))",
                   "line  1：シンボル属性が関数ではありません：length"},
        ScriptCase{"(defun f () (+ 1 (length s))) (setq s \"ab\") (f) (f) "
                   "(defun length (x) 10) (f)",
                   "11 "},
        ScriptCase{"(setq s \"abc\") (dotimes (i 3) (+ i (LENGTH s)))",
                   "line  1：( + ) 引数の属性が不正です：(LENGTH s )  "},
        // Not a single variable: the call as written.
        ScriptCase{"(defun f () (+ 1 (length s 2))) (setq s \"ab\") (f) (f)",
                   "line  1：( length ) 引数の数が不正です：(s 2 )  "},
        ScriptCase{"(defun f () (+ 1 (length 's))) (setq s \"ab\") (f) (f)",
                   "line  1：( length ) 引数の属性が不正です：'s "}));

}  // namespace
}  // namespace core_test
