// Evaluation through the console's steps: values printed exactly, errors reported exactly.
#include "LispFixture.h"

namespace lisp_test {
namespace {

struct Case {
    const char* text;
    const char* expected;  // printed value, or the report of the error
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.text;
}

class EvalValues : public LispFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(EvalValues, PrintsTheLastValue) {
    EXPECT_EQ(Run(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(SelfEvaluating, EvalValues,
                         ::testing::Values(Case{"5", "5 "}, Case{"\"abc\"", "\"abc\" "},
                                           Case{"nil", "nil "}, Case{"t", "t "},
                                           Case{"'(a b)", "(a b )  "}, Case{"''x", "'x "},
                                           Case{"()", "nil "}, Case{"'()", "nil "},
                                           Case{"(quote)", "nil "},
                                           Case{"(quote (x . y) 3)", "(x . y) "}, Case{"", " "},
                                           Case{"(setq a 1)\n(+ a 2)", "3 "}));

INSTANTIATE_TEST_SUITE_P(
    Definitions, EvalValues,
    ::testing::Values(
        Case{"(defvar x 1) (defvar x 2) x", "1 "},
        Case{"(defvar x 1) (defvar x (setq y 9)) y", "9 "}, Case{"(defvar x 1)", "x "},
        Case{"(defconstant c 1) c", "1 "}, Case{"(setq y 5) y", "5 "},
        Case{"(defun f (y) (setq y 1) y) (setq y 7) (f 3) y", "7 "},
        Case{"(defun f (y) (setq y 1) y) (f 3)", "1 "},
        Case{"(defun f (a b) (+ a b)) (f 2 3)", "5 "}, Case{"(defun f () 9) (f)", "9 "},
        Case{"(defun g () v) (defun f (v) (g)) (f 4)", "4 "},
        Case{"(defun g () q) (let ((q 6)) (g))", "6 "}, Case{"(defun car (x) x) (car 5)", "5 "},
        Case{"(defun f (x) (return 7) 8) (f 1)", "7 "},
        Case{"(defun f (x) (when t (return 7)) 8) (f 1)", "7 "}, Case{"(SETQ a 1)", "t "},
        Case{"(DEFUN)", "t "}));

// A parameter is a local of the call's level: it shadows the names outside, is seen by the
// functions the body calls, does not exist yet while the arguments are evaluated and is gone
// when the call ends.
INSTANTIATE_TEST_SUITE_P(
    Bindings, EvalValues,
    ::testing::Values(
        Case{"(setq n 1) (defun f (n) (+ n 1)) (f 5) n", "1 "},
        Case{"(defun f (n) (if (< n 1) 0 (+ n (f (- n 1))))) (f 4)", "10 "},
        Case{"(defun g (n) (h)) (defun h () n) (defun f (n) (+ (g 2) n)) (f 10)", "12 "},
        Case{"(defun f (x) (g x)) (defun g (y) (if (< y 1) x (f (- y 1)))) (f 3)", "0 "},
        Case{"(setq a 5) (defun h () a) (defun k (x) (h)) (defun f (a b) b) (f 1 (k 0))", "5 "},
        Case{"(setq a 5) (defun h () a) (defun k (x) (h)) (defun f (a) a) (f 7) (f (k 0))", "5 "},
        Case{"(defun f (x x) x) (f 1 2)", "1 "}, Case{"(defun f (A) a) (f 1)", "nil "},
        Case{"(defun f (a) (let ((a 2)) a)) (list (f 1) (f 3))", "(2 2 )  "},
        Case{"(defun f (a b) (let ((a 5) (b a)) (list a b))) (f 1 2)", "(5 5 )  "},
        Case{"(defun f (a) (dotimes (a 2) a) a) (f 9)", "9 "},
        Case{"(defun f (a) (defun f (b) (* b 10)) a) (list (f 3) (f 4))", "(3 40 )  "},
        Case{"(defun f (a b) (list a b))\n"
             "(list (f 1 (and (defun f (x y) (list y x)) 2)) (f 3 4))",
             "((1 2 )  (4 3 )  )  "}));

INSTANTIATE_TEST_SUITE_P(
    Control, EvalValues,
    ::testing::Values(Case{"(if nil 1 2)", "2 "}, Case{"(if 0 1 2)", "1 "},
                      Case{"(if nil 1)", "nil "}, Case{"(when nil 1)", "nil "},
                      Case{"(when t 1 2)", "2 "}, Case{"(unless nil 3)", "3 "},
                      Case{"(unless t 3)", "nil "}, Case{"(cond (nil 1) (t 2 3))", "3 "},
                      Case{"(cond (nil 1))", "nil "}, Case{"(while t (return 5))", "5 "},
                      Case{"(while nil 1)", "nil "},
                      Case{"(setq i 0) (loop (when (> i 3) (return i)) (incf i))", "4 "},
                      Case{"(and 1 nil (undefined))", "nil "}, Case{"(and 1 2)", "2 "},
                      Case{"(or nil 2 (undefined))", "2 "}, Case{"(or nil nil)", "nil "},
                      Case{"(and (return 3) 4)", "3 "}, Case{"(return 4)", " "},
                      Case{"(setq n 0) (dotimes (i 3) (setq n (+ n i))) n", "3 "},
                      Case{"(dotimes (i 3) 1)", "nil "}, Case{"(dotimes (i 3 i) 1)", "i "},
                      Case{"(setq n 0) (dotimes (i 0) (setq n 1)) n", "0 "},
                      Case{"(dotimes (i 5) (when (> i 2) (return i)))", "nil "},
                      // the loop counts on its own, whatever the body does to the variable
                      Case{"(setq n 0) (dotimes (i 10) (incf n) (setq i 2147483647)) n", "10 "},
                      Case{"(setq n 0) (dotimes (i 3) (incf n) (setq i \"x\")) n", "3 "},
                      Case{"(setq n 0) (dotimes (i 4) (setq n (+ n i)) (setq i -5)) n", "6 "},
                      Case{"(setq n 0) (dotimes (i 3) (setq n (+ n i)) (setq i nil)) n", "3 "},
                      Case{"(let ((a 1) (b a)) b)", "1 "}, Case{"(let (a) a)", "nil "},
                      Case{"(setq a 5) (let ((a 1)) a) a", "5 "},
                      Case{"(setq a 2147483647) (incf a)", "-2147483648 "},
                      Case{"(setq a 0) (decf a)", "-1 "}, Case{"(quit) 5", "Quit "},
                      Case{"5 (quit) 6", "Quit "}));

INSTANTIATE_TEST_SUITE_P(
    Lists, EvalValues,
    ::testing::Values(Case{"(cons 1 nil)", "(1 ) "}, Case{"(cons 1 '(2 3))", "(1 2 3 )   "},
                      Case{"(cons 1 2)", "(1 . 2) "}, Case{"(list 1 \"a\" 'b)", "(1 \"a\" b )   "},
                      Case{"(list '(1 2) 3)", "((1 2 )  3 )  "},
                      Case{"(append '(1 2) nil '(3))", "(1 2 3 )   "}, Case{"(append nil)", "nil "},
                      Case{"(list ''a)", "(a ) "}, Case{"'(a . (b c))", "(a . (b c )  ) "}));

// Calls whose arguments call functions, bind locals or load text: each is evaluated in the
// caller's scope before the call's parameters exist. Evaluated once as written and then again
// and again in a loop, where its forms are planned: both give the same value.
struct CallCase {
    const char* definitions;
    const char* expression;
    const char* expected;
};

std::ostream& operator<<(std::ostream& out, const CallCase& c) {
    return out << c.expression;
}

class NestedCalls : public LispFixture, public ::testing::WithParamInterface<CallCase> {};

TEST_P(NestedCalls, SeeOnlyTheCallersScope) {
    const CallCase& c = GetParam();
    const std::string definitions = c.definitions;
    EXPECT_EQ(Run(definitions + "\n" + c.expression), c.expected);
    EXPECT_EQ(Run(definitions + "\n(setq r nil) (dotimes (i 3) (setq r " + c.expression + ")) r"),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, NestedCalls,
    ::testing::Values(
        CallCase{"(defun dbl (x) (* x 2))", "(dbl (dbl 3))", "12 "},
        CallCase{"(defun g (a) (+ a y)) (defun f (y) y)", "(let ((y 10)) (f (g 1)))", "11 "},
        CallCase{"(defun h (x) x)", "(h (let ((x 5)) (+ x 1)))", "6 "},
        CallCase{"(defun h (x) x)", "(h (dotimes (x 2 x) x))", "x "},
        CallCase{"(defun f (a b) (list a b))", "(f (f 1 2) (f 3 4))", "((1 2 )  (3 4 )  )  "},
        CallCase{"(defun f (a b) (- a b))", "(f (f 10 (f 4 1)) (f 2 1))", "6 "},
        CallCase{"(defun dbl (x) (* x 2))", "(cond ((dbl (dbl 1)) (dbl (dbl 2))))", "8 "},
        CallCase{"(defun dbl (x) (* x 2))",
                 "(let ((n 0) (x 1)) (while (< n 2) (setq x (dbl (dbl x))) (incf n)) x)", "16 "},
        CallCase{"(defun dbl (x) (* x 2))",
                 "(let ((s 0)) (dotimes (x 3) (setq s (+ s (dbl (dbl x))))) s)", "12 "},
        CallCase{"(defun tak (x y z) (if (< y x) (tak (tak (- x 1) y z) (tak (- y 1) z x) "
                 "(tak (- z 1) x y)) z))",
                 "(tak 12 8 4)", "5 "},
        CallCase{"(defun ack (m n) (cond ((< m 1) (+ n 1)) ((< n 1) (ack (- m 1) 1)) "
                 "(t (ack (- m 1) (ack m (- n 1))))))",
                 "(ack 2 3)", "9 "},
        CallCase{"(defun fib (n) (if (< n 2) n (+ (fib (- n 1)) (fib (- n 2)))))", "(fib 15)",
                 "610 "}));

// Text read while locals are bound is read as at the top level: its names are the globals and
// built-ins, its definitions are globals, and the binding form still removes its own locals.
INSTANTIATE_TEST_SUITE_P(
    Loading, NestedCalls,
    ::testing::Values(
        CallCase{"(defun run (s) (load-string s))", "(let () (run \"(setq a (+ 1 2))\") a)", "3 "},
        CallCase{"", "(let () (let ((x 1)) (load-string \"(setq a (+ x 5))\") x) a)", "6 "},
        CallCase{"", "(let () (dotimes (i 2) (load-string \"(setq a i)\")) a)", "1 "},
        CallCase{"(defun run (s) (load-string s) (g 7))", "(run \"(defun g (x) (list x x))\")",
                 "(7 7 )  "},
        CallCase{"(defun f (y) (let ((z 2)) (load-string \"(setq w (list y z))\") (list y z)))",
                 "(list (f 1) w)", "((1 2 )  (1 2 )  )  "},
        CallCase{"(defun f (y) (let ((z 2)) (load-string \"(setq q9 (list z y))\") y))",
                 "(let () (f 1) (load-string \"(setq v (list q9 (f 3)))\") v)", "((2 1 )  3 )  "}));

class EvalErrors : public LispFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(EvalErrors, ReportsExactly) {
    EXPECT_EQ(ErrorOf(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Evaluator, EvalErrors,
    ::testing::Values(Case{"foo", "line  1：( - ) シンボルの属性が不正です：foo"},
                      Case{"(foo)", "line  1：シンボル属性が関数ではありません：foo"},
                      Case{"(1 2)", "line  1：シンボルではありません"},
                      Case{"(\"s\" 2)", "line  1：シンボルではありません：s"},
                      Case{"(setq v 1) (v)", "line  1：シンボル属性が関数ではありません：v"},
                      Case{"(defun f (a b) a)\n(f 1 2 (undefined))",
                           "line  2：( f ) 引数の個数が不正です"},
                      Case{"(+ 1 \"a\")", "line  1：( + ) 引数の属性が不正です：\"a\" "},
                      Case{"(+)", "line  1：( + ) 引数の数が不正です：nil "},
                      Case{"(load-string 5)", "line  1：( load-string ) 引数の属性が不正です：5 "},
                      Case{"(load-string \"(foo\")", "line load-string 1：「(」が 1 個過剰です"},
                      Case{"(load-string \"(foo)\")",
                           "line load-string 1：シンボル属性が関数ではありません：foo"}));

INSTANTIATE_TEST_SUITE_P(
    SpecialForms, EvalErrors,
    ::testing::Values(
        Case{"(defconstant c 1) (setq c 2)", "line  1：( setq ) シンボルの属性が不正です：c"},
        Case{"{$E}\n(setq y 5)", "line  2：( setq ) 変数が宣言されていません：y"},
        Case{"(dotimes (i -1) 1)", "line  1：( dotimes ) 上限値が数値でないか、０未満です：(1 ) "},
        Case{"(dotimes (i \"x\") 1 2)",
             "line  1：( dotimes ) 上限値が数値でないか、０未満です：(1 2 )  "},
        Case{"(append 5)", "line  1：( append ) 引数の属性が不正です：5 "},
        Case{"(append '(1 . 2))", "line  1：( append ) 引数の属性が不正です：2 "},
        Case{"(list)", "line  1：( list ) 引数の数が不正です：nil "},
        Case{"(cond (t))", "line  1：( cond ) 引数の数が不正です：(t ) "},
        Case{"(incf s)", "line  1：( incf ) 引数が変数でないか、値が数値ではありません：(s ) "},
        Case{"(setq s \"a\") (incf s)",
             "line  1：( incf ) 引数が変数でないか、値が数値ではありません：(s ) "},
        Case{"(setq 5 1)", "line  1：( setq ) 引数の属性が不正です：5 "},
        Case{"(defun f (5) 1)", "line  1：( defun ) 引数の属性が不正です：5 "},
        Case{"(defconstant c 1) (defun f (c) 1)", "line  1：( defun ) シンボルの属性が不正です：c"},
        Case{"(defconstant c 1) (defvar c 2)", "line  1：( defvar ) シンボルの属性が不正です：c"},
        Case{"(defvar v 1) (defconstant v 2)",
             "line  1：( defconstant ) シンボルの属性が不正です：v"},
        Case{"(if)", "line  1：( if ) 引数の数が不正です：nil "}));

// Runaway recursion ends in a report, not in a crash of the process.
TEST_F(LispFixture, EndlessRecursionIsReported) {
    EXPECT_EQ(ErrorOf("(defun f () (f))\n(f)"), "line  1：評価の入れ子が深すぎます");
    EXPECT_EQ(ErrorOf("(defun f (n) (f n))\n(f 1)"), "Symbol 最大数を超過しました");
}

TEST_F(LispFixture, ABuiltinWithoutHandlerSaysSo) {
    EXPECT_EQ(ErrorOf("(car '(1))"), "line  1：( car ) 組み込み関数が実装されていません");
    EXPECT_EQ(Run("(CAR '(1))"), "t ");
}

TEST_F(LispFixture, ErrorsKeepLocalsAndLevelUntilTheNextInitialisation) {
    lisp.InitInterpreter();
    const int registered = lisp.Symbols().Count();
    lisp.SourceLines() = {"(let ((a 1)) (foo))"};
    lisp.Tokenize("");
    lisp.ReadForms(0, 0);
    EXPECT_THROW(lisp.EvalTopLevel(0, 0), lisp::LispError);
    EXPECT_EQ(lisp.Symbols().BindingLevel(), 1);
    EXPECT_EQ(lisp.Symbols().Count(), registered + 3);  // let's a, and the names a and foo read
    EXPECT_EQ(Run("(let ((a 1)) a)"), "1 ");
}

// A body is walked as the argument cursor walks it, also past its end and over a dotted end:
// there the cursor's nil, or the dotted atom, is what is evaluated.
TEST_F(LispFixture, ABodyIsWalkedAsTheCursorWalksIt) {
    struct Walk {
        const char* body;
        int count;
        const char* value;
        const char* v;
    };
    const Walk walks[] = {
        {"((setq v 1) (setq v 2))", 2, "2", "2"},
        {"((setq v 1) (setq v 2))", 3, "nil", "2"},
        {"((setq v 1) (setq v 2))", 1, "1", "1"},
        {"((setq v 1) . 7)", 2, "7", "1"},
        {"((setq v 1) (setq v 2) . 7)", 4, "nil", "2"},
        {"((setq v 1) (return 5) (setq v 3))", 3, "5", "1"},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.body);
        lisp.InitInterpreter();
        lisp.LoadString(std::string("(setq v 0) (setq body '") + w.body + ")");
        lisp::Cell body;
        lisp.ReadGlobalVar("body", body);
        lisp::Cell value = lisp.EvalBody(body, 1, w.count, true);
        EXPECT_EQ(lisp.PrintCell(value), std::string(w.value) + " ");
        lisp::Cell v;
        lisp.ReadGlobalVar("v", v);
        EXPECT_EQ(lisp.PrintCell(v), std::string(w.v) + " ");
    }
}

// A call binds as many parameters as its function's count says, named as NextArg on the
// parameter list names them: past the list's end every name is what its end left (a dotted
// list's last name, else the empty name). The body's error leaves them to be looked at.
TEST_F(LispFixture, ParametersPastTheListAreNamedByItsEnd) {
    struct Binding {
        const char* definition;
        int count;
        const char* call;
        std::vector<std::string> names;
    };
    const Binding bindings[] = {
        {"(defun f (a b c) (foo))", 2, "(f 1 2)", {"a", "b"}},
        {"(defun f (a) (foo))", 3, "(f 1 2 3)", {"a", "", ""}},
        {"(defun f (a . b) (foo))", 3, "(f 1 2 3)", {"a", "b", "b"}},
        {"(defun f () (foo))", 2, "(f 1 2)", {"", ""}},
    };
    for (const Binding& b : bindings) {
        SCOPED_TRACE(b.definition);
        lisp.InitInterpreter();
        lisp.LoadString(b.definition);
        lisp.Symbols().At(lisp.Symbols().Lookup("f")).cdrInt = b.count;
        EXPECT_THROW(lisp.LoadString(b.call), lisp::LispError);
        const int first = lisp.Symbols().Count() - b.count + 1;
        for (int i = 0; i < b.count; ++i) {
            const lisp::Symbol& local = lisp.Symbols().At(first + i);
            EXPECT_EQ(local.name.view(), b.names[static_cast<std::size_t>(i)]);
            EXPECT_EQ(local.level, 1);
            EXPECT_EQ(local.carInt, i + 1);
        }
    }
}

}  // namespace
}  // namespace lisp_test
