// car, cdr, nth, length, subseq, equal, eq, assoc and progn.
#include "CoreFixture.h"
#include "JString.h"

namespace core_test {
namespace {

using ListAccessTest = ScriptTest;
TEST_P(ListAccessTest, Evaluates) {
    Check();
}
INSTANTIATE_TEST_SUITE_P(
    Lists, ListAccessTest,
    ::testing::Values(ScriptCase{"(car '(1 2 3))", "1 "},
                      ScriptCase{"(car '((1 2) 3))", "(1 2 )  "},
                      ScriptCase{"(equal (cdr '(1 2 3)) '(2 3))", "t "},
                      ScriptCase{"(cdr '(1))", "nil "}, ScriptCase{"(cdr '(1 . 2))", "2 "},
                      ScriptCase{"(car nil)", "line  1：( car ) 引数の属性が不正です：nil "},
                      ScriptCase{"(cdr nil)", "line  1：( cdr ) 引数の属性が不正です：nil "},
                      ScriptCase{"(car 1 2)", "line  1：( car ) 引数の数が不正です：(1 2 )  "},
                      ScriptCase{"(nth 0 '(a b c))", "a "}, ScriptCase{"(nth -1 '(a b c))", "a "},
                      ScriptCase{"(nth 2 '(a b c))", "c "}, ScriptCase{"(nth 3 '(a b c))", "nil "},
                      ScriptCase{"(nth 2147483647 '(a b c))", "nil "},
                      ScriptCase{"(nth 0 nil)", "line  1：( nth ) 引数の属性が不正です：nil "},
                      ScriptCase{"(length \"あいう\")", "3 "}, ScriptCase{"(length nil)", "0 "},
                      ScriptCase{"(length '(1 (2 3) 4))", "3 "},
                      ScriptCase{"(length 5)", "line  1：( length ) 引数の属性が不正です：5 "},
                      // A form is checked by its value, not by how it is written.
                      ScriptCase{"(length (+ 1 2))",
                                 "line  1：( length ) 引数の属性が不正です：(+ 1 2 )   "}));

using SubseqTest = ScriptTest;
TEST_P(SubseqTest, Evaluates) {
    Check();
}
INSTANTIATE_TEST_SUITE_P(
    Lists, SubseqTest,
    ::testing::Values(
        ScriptCase{"(subseq \"abcdef\" 1 3)", "\"bc\" "},
        ScriptCase{"(subseq \"abcdef\" 2)", "\"cdef\" "},
        ScriptCase{"(subseq \"abcdef\" 2 nil)", "\"cdef\" "},
        ScriptCase{"(subseq \"abcdef\" 3 3)", "\"\" "},
        ScriptCase{"(subseq \"abcdef\" 4 2)", "\"\" "},
        ScriptCase{"(subseq \"abcdef\" -1 2)", "\"abc\" "},
        ScriptCase{"(subseq \"abcdef\" -2 2)", "\"\" "},
        ScriptCase{"(subseq \"abcdef\" 4 100)", "\"ef\" "},
        ScriptCase{"(subseq \"abc\" 2147483647)", "\"\" "},
        ScriptCase{"(subseq \"abc\" -2147483648 2147483647)", "\"\" "},
        ScriptCase{"(subseq \"あいう\" 1 2)", "\"い\" "},
        ScriptCase{"(equal (subseq '(1 2 3) 1) '(2 3))", "t "},
        ScriptCase{"(equal (subseq '(1 2 3) 1 5) '(2 3 nil nil))", "t "},
        ScriptCase{"(equal (subseq '(1 2 3) -1 1) '(1 2))", "t "},
        ScriptCase{"(subseq '(1 2 3) 2 2)", "nil "}, ScriptCase{"(subseq '(1 2 3) 3 1)", "nil "},
        ScriptCase{"(equal (subseq '((1) 2) 0 1) '((1)))", "t "},
        ScriptCase{"(subseq '(1 2 3) 0 2000000)", "line  1：使用できるセルがなくなりました"},
        ScriptCase{"(subseq nil 0)", "line  1：( subseq ) 引数の属性が不正です：nil "},
        ScriptCase{"(subseq \"a\" \"0\")", "line  1：( subseq ) 引数の属性が不正です：\"0\" "},
        ScriptCase{"(subseq \"a\" 0 t)", "line  1：( subseq ) 引数の属性が不正です：t "},
        ScriptCase{"(subseq \"a\")", "line  1：( subseq ) 引数の数が不正です：(\"a\" ) "}));

// A long text of characters of both widths, ending in a lone lead byte, read at every position
// forwards and backwards: each part is the one counted from the text's start.
TEST(SubseqOfALongText, GivesThePartCountedFromTheStart) {
    std::string text = "ＡＢＣＤＥＦＧＨＩＪxyz";
    while (jstr::JLength(text) < 300) text += text;
    text += "\x83";
    const int length = jstr::JLength(text);
    std::string expected;
    for (int count : {1, 70}) {
        for (int i = 0; i <= length + 1; ++i) expected += jstr::JCopy(text, i + 1, count) + "|";
        for (int i = length + 1; i >= 0; --i) expected += jstr::JCopy(text, i + 1, count) + "|";
    }
    const std::string script =
        "(defun walk (s count)"
        "  (let ((out \"\") (i 0) (n (length s)))"
        "    (while (<= i (+ n 1)) (setq out (concat out (subseq s i (+ i count)) \"|\")) (incf i))"
        "    (setq i (+ n 1))"
        "    (while (>= i 0) (setq out (concat out (subseq s i (+ i count)) \"|\")) (decf i))"
        "    out))"
        "(setq s (concat (hankaku-to-zenkaku \"ABCDEFGHIJ\") \"xyz\"))"
        "(while (< (length s) 300) (setq s (concat s s)))"
        "(setq s (concat s (code-char 131)))"
        "(concat (walk s 1) (walk s 70))";
    CoreFixture fixture;
    EXPECT_EQ(fixture.Run(script), "\"" + expected + "\" ");
}

using EqualityTest = ScriptTest;
TEST_P(EqualityTest, Evaluates) {
    Check();
}
INSTANTIATE_TEST_SUITE_P(
    Lists, EqualityTest,
    ::testing::Values(
        ScriptCase{"(equal '(1 (2 \"a\")) (list 1 (list 2 \"a\")))", "t "},
        ScriptCase{"(equal '(1 2) '(1 3))", "nil "}, ScriptCase{"(equal 0 nil)", "nil "},
        ScriptCase{"(equal 0 \"0\")", "nil "}, ScriptCase{"(equal \"\" 0)", "nil "},
        ScriptCase{"(equal \"a\" \"a\")", "t "}, ScriptCase{"(equal \"a\" \"A\")", "nil "},
        ScriptCase{"(equal nil nil)", "t "}, ScriptCase{"(equal t t)", "t "},
        ScriptCase{"(equal 'abc 'ABC)", "t "}, ScriptCase{"(equal 'abc 'abd)", "nil "},
        ScriptCase{"(eq 1 1)", "t "}, ScriptCase{"(eq 1 2)", "nil "},
        ScriptCase{"(eq nil t)", "nil "},
        ScriptCase{"(eq \"a\" \"a\")", "line  1：( eq ) 引数の属性が不正です：\"a\" "},
        ScriptCase{"(eq 1 '(1))", "line  1：( eq ) 引数の属性が不正です：'(1 ) "},
        ScriptCase{"(assoc 2 '((1 a) (2 b) (2 c)))", "(2 b )  "},
        ScriptCase{"(assoc 4 '((1 a) (2 b)))", "nil "},
        ScriptCase{"(assoc \"k\" '((\"j\" . 1) (\"k\" . 2)))", "(\"k\" . 2) "},
        ScriptCase{"(assoc 3 '((1 a) 3 (3 b)))", "3 "},
        ScriptCase{"(assoc '(1) '(((1) x)))", "((1 ) x )  "},
        ScriptCase{"(assoc 1 nil)", "line  1：( assoc ) 引数の属性が不正です：nil "}));

using PrognTest = ScriptTest;
TEST_P(PrognTest, Evaluates) {
    Check();
}
INSTANTIATE_TEST_SUITE_P(Lists, PrognTest,
                         ::testing::Values(ScriptCase{"(progn 1 2 3)", "3 "},
                                           ScriptCase{"(progn 1 (quit) 3)", "Quit "},
                                           ScriptCase{"(setq x 0) (list (progn (setq x 1) "
                                                      "(quit) (setq x 2)) x)",
                                                      "(Quit 1 )  "},
                                           ScriptCase{"(progn)", " "}));

}  // namespace
}  // namespace core_test
