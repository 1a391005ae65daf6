// +, -, *, /, mod, the chained comparisons, conversions, eval and the predicates.
#include <set>

#include "CoreFixture.h"

namespace core_test {
namespace {

using ArithmeticTest = ScriptTest;
TEST_P(ArithmeticTest, Evaluates) {
    Check();
}
INSTANTIATE_TEST_SUITE_P(
    Numbers, ArithmeticTest,
    ::testing::Values(
        ScriptCase{"(+ 1 2 3)", "6 "}, ScriptCase{"(+ 2147483647 1)", "-2147483648 "},
        ScriptCase{"(- -2147483648 1)", "2147483647 "}, ScriptCase{"(* 65536 65536)", "0 "},
        ScriptCase{"(* -2147483648 -1)", "-2147483648 "}, ScriptCase{"(- 10 1 2)", "7 "},
        ScriptCase{"(- 5)", "5 "}, ScriptCase{"(/ 4)", "4 "}, ScriptCase{"(/ 7 2)", "3 "},
        ScriptCase{"(/ -7 2)", "-3 "}, ScriptCase{"(/ 100 5 2)", "10 "},
        ScriptCase{"(mod -7 2)", "-1 "}, ScriptCase{"(mod 7 -2)", "1 "},
        ScriptCase{"(mod -2147483648 -1)", "0 "},
        // Platform errors carry no location and no function name.
        ScriptCase{"(/ 1 0)", "0 による除算"}, ScriptCase{"(mod 1 0)", "0 による除算"},
        ScriptCase{"(/ -2147483648 -1)", "整数のｵｰﾊﾞｰﾌﾛｰ"},
        // The division fails before a later argument is looked at.
        ScriptCase{"(/ 1 0 \"x\")", "0 による除算"},
        ScriptCase{"(+ 1 \"a\")", "line  1：( + ) 引数の属性が不正です：\"a\" "},
        // A variable or a form of the wrong type is reported as written.
        ScriptCase{"(progn (setq s \"x\") (+ 1 s))", "line  1：( + ) 引数の属性が不正です：s "},
        ScriptCase{"(+ 1 (concat \"x\"))",
                   "line  1：( + ) 引数の属性が不正です：(concat \"x\" )  "},
        ScriptCase{"(mod 7 '3)", "1 "},
        ScriptCase{"(+)", "line  1：( + ) 引数の数が不正です：nil "},
        ScriptCase{"(mod 1)", "line  1：( mod ) 引数の数が不正です：(1 ) "},
        ScriptCase{"(mod 1 nil)", "line  1：( mod ) 引数の属性が不正です：nil "},
        // A name written in capitals reaches no operation and keeps the default t.
        ScriptCase{"(+ 1 2) (MOD 7 2)", "t "}));

using ComparisonTest = ScriptTest;
TEST_P(ComparisonTest, Evaluates) {
    Check();
}
INSTANTIATE_TEST_SUITE_P(
    Numbers, ComparisonTest,
    ::testing::Values(ScriptCase{"(= 5)", "t "}, ScriptCase{"(= 1 1 1)", "t "},
                      ScriptCase{"(= 1 1 2)", "nil "}, ScriptCase{"(/= 1 2 1)", "t "},
                      ScriptCase{"(/= 1 1)", "nil "}, ScriptCase{"(< 1 2 3)", "t "},
                      ScriptCase{"(< 1 3 2)", "nil "}, ScriptCase{"(> 3 2 1)", "t "},
                      ScriptCase{"(<= 1 1 2)", "t "}, ScriptCase{"(<= 2 1)", "nil "},
                      ScriptCase{"(>= 2 2 1)", "t "}, ScriptCase{"(>= 1 2)", "nil "},
                      // A failed test stops the evaluation of the remaining arguments.
                      ScriptCase{"(< 2 1 (undefined-function))", "nil "},
                      ScriptCase{"(< 1 2 (undefined-function))",
                                 "line  1：シンボル属性が関数ではありません：undefined-function"},
                      ScriptCase{"(< 1 \"2\")", "line  1：( < ) 引数の属性が不正です：\"2\" "}));

using ConversionTest = ScriptTest;
TEST_P(ConversionTest, Evaluates) {
    Check();
}
INSTANTIATE_TEST_SUITE_P(
    Numbers, ConversionTest,
    ::testing::Values(
        ScriptCase{"(integer-to-string -5)", "\"-5\" "},
        ScriptCase{"(integer-to-string -2147483648)", "\"-2147483648\" "},
        ScriptCase{"(string-to-integer \"  42\")", "42 "},
        ScriptCase{"(string-to-integer \"+7\")", "7 "},
        ScriptCase{"(string-to-integer \"$1f\")", "31 "},
        ScriptCase{"(string-to-integer \"$FFFFFFFF\")", "-1 "},
        ScriptCase{"(string-to-integer \"-2147483648\")", "-2147483648 "},
        ScriptCase{"(string-to-integer \"2147483648\")", "'2147483648' は整数ではありません"},
        ScriptCase{"(string-to-integer \"42 \")", "'42 ' は整数ではありません"},
        ScriptCase{"(string-to-integer \"\")", "'' は整数ではありません"},
        ScriptCase{"(string-to-integer \"4 2\")", "'4 2' は整数ではありません"},
        ScriptCase{"(string-to-integer \"-$1\")", "'-$1' は整数ではありません"},
        ScriptCase{"(string-to-integer 42)",
                   "line  1：( string-to-integer ) 引数の属性が不正です：42 "},
        ScriptCase{"(char-code \"A\")", "65 "}, ScriptCase{"(char-code \"あ\")", "33440 "},
        ScriptCase{"(char-code \"\")", "0 "}, ScriptCase{"(char-code \"ab\")", "nil "},
        ScriptCase{"(code-char 65)", "\"A\" "}, ScriptCase{"(code-char 321)", "\"A\" "},
        ScriptCase{"(char-code (code-char 33440))", "160 "},
        ScriptCase{"(length (code-char 0))", "0 "}));

using EvalAndPredicateTest = ScriptTest;
TEST_P(EvalAndPredicateTest, Evaluates) {
    Check();
}
INSTANTIATE_TEST_SUITE_P(
    Numbers, EvalAndPredicateTest,
    ::testing::Values(ScriptCase{"(eval '(+ 1 2))", "3 "}, ScriptCase{"(eval 7)", "7 "},
                      ScriptCase{"(eval nil)", "nil "},
                      ScriptCase{"(setq x '(* 2 3)) (eval x)", "6 "}, ScriptCase{"(not nil)", "t "},
                      ScriptCase{"(not t)", "nil "}, ScriptCase{"(not 0)", "t "},
                      ScriptCase{"(not \"\")", "t "}, ScriptCase{"(atomp nil)", "t "},
                      ScriptCase{"(atomp '(1))", "nil "}, ScriptCase{"(atomp 'a)", "t "},
                      ScriptCase{"(numberp 1)", "t "}, ScriptCase{"(numberp \"1\")", "nil "},
                      ScriptCase{"(stringp \"1\")", "t "}, ScriptCase{"(stringp nil)", "nil "},
                      ScriptCase{"(not 1 2)", "line  1：( not ) 引数の数が不正です：(1 2 )  "}));

TEST(RandomTest, DrawsWithinTheRangeAndReachesEveryValue) {
    CoreFixture fixture;
    EXPECT_EQ(fixture.Run("(random 1)"), "0 ");
    EXPECT_EQ(fixture.Run("(random 0)"), "0 ");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(fixture.Run("(random 4)"));
    EXPECT_EQ(seen, (std::set<std::string>{"0 ", "1 ", "2 ", "3 "}));
    // A negative n draws from the mirror range n < r ≤ 0.
    std::set<std::string> negative;
    for (int i = 0; i < 200; ++i) negative.insert(fixture.Run("(random -3)"));
    EXPECT_EQ(negative, (std::set<std::string>{"-2 ", "-1 ", "0 "}));
    EXPECT_EQ(fixture.Run("(random \"1\")"), "line  1：( random ) 引数の属性が不正です：\"1\" ");
}

}  // namespace
}  // namespace core_test
