// concat, case, trimming, string-match, substitute-string, split-string and width conversion.
#include "CoreFixture.h"

namespace core_test {
namespace {

using TextTest = ScriptTest;
TEST_P(TextTest, Evaluates) {
    Check();
}
INSTANTIATE_TEST_SUITE_P(
    Strings, TextTest,
    ::testing::Values(
        ScriptCase{"(concat \"ab\" nil \"cd\")", "\"abcd\" "}, ScriptCase{"(concat nil)", "\"\" "},
        ScriptCase{"(concat)", "line  1：( concat ) 引数の数が不正です：nil "},
        ScriptCase{"(concat \"a\" 1)", "line  1：( concat ) 引数の属性が不正です：1 "},
        ScriptCase{"(string-upcase \"abcｚあ\")", "\"ABCｚあ\" "},
        ScriptCase{"(string-upcase nil)", "\"NIL\" "},
        ScriptCase{"(string-downcase \"ABCＡ\")", "\"abcＡ\" "},
        ScriptCase{"(setq s \"abc\") (string-upcase s) s", "\"abc\" "},
        // The trail byte of ア (0x41) must not be taken for the letter A.
        ScriptCase{"(string-downcase \"ア\")", "\"ア\" "}, ScriptCase{"(trim nil)", "\"nil\" "},
        ScriptCase{"(ltrim nil)", "\"nil\" "}, ScriptCase{"(trim \"　 x y\t　\")", "\"x y\" "},
        ScriptCase{"(ltrim \"  x  \")", "\"x  \" "}, ScriptCase{"(rtrim \"  x  \")", "\"  x\" "},
        ScriptCase{"(trim 1)", "line  1：( trim ) 引数の属性が不正です：1 "},
        ScriptCase{"(string-match \"b\" \"abc\")", "1 "},
        ScriptCase{"(string-match \"う\" \"あいう\")", "2 "},
        ScriptCase{"(string-match \"A\" \"ア\")", "nil "},
        ScriptCase{"(string-match \"\" \"abc\")", "nil "},
        ScriptCase{"(string-match \"B\" \"abc\")", "nil "},
        ScriptCase{"(string-match \"a\" 1)", "line  1：( string-match ) 引数の属性が不正です：1 "},
        ScriptCase{"(substitute-string \"aaa\" \"aa\" \"b\")", "\"ba\" "},
        ScriptCase{"(substitute-string \"abc\" \"\" \"x\")", "\"abc\" "},
        ScriptCase{"(substitute-string \"あいあ\" \"あ\" \"[あ]\")", "\"[あ]い[あ]\" "},
        ScriptCase{"(substitute-string \"a\" \"a\")",
                   "line  1：( substitute-string ) 引数の数が不正です：(\"a\" \"a\" )  "}));

using SplitTest = ScriptTest;
TEST_P(SplitTest, Evaluates) {
    Check();
}
INSTANTIATE_TEST_SUITE_P(
    Strings, SplitTest,
    ::testing::Values(ScriptCase{"(equal (split-string \"a,,b\" \",\") '(\"a\" \"\" \"b\"))", "t "},
                      ScriptCase{"(equal (split-string \"a,b,\" \",\") '(\"a\" \"b\"))", "t "},
                      ScriptCase{"(equal (split-string \",a\" \",\") '(\"\" \"a\"))", "t "},
                      ScriptCase{"(equal (split-string \"\" \",\") '(\"\"))", "t "},
                      ScriptCase{"(equal (split-string \"a,b\" \"\") '(\"a,b\"))", "t "},
                      ScriptCase{"(equal (split-string \"あ、い\" \"、\") '(\"あ\" \"い\"))", "t "},
                      ScriptCase{"(length (split-string \"x::y::z\" \"::\"))", "3 "},
                      ScriptCase{"(split-string \"a\" nil)",
                                 "line  1：( split-string ) 引数の属性が不正です：nil "}));

using WidthTest = ScriptTest;
TEST_P(WidthTest, Evaluates) {
    Check();
}
INSTANTIATE_TEST_SUITE_P(
    Strings, WidthTest,
    ::testing::Values(ScriptCase{"(hankaku-to-zenkaku \"ｱ\")", "\"ア\" "},
                      ScriptCase{"(hankaku-to-zenkaku \"ｶﾞﾊﾟ Az1\")", "\"ガパ　Ａｚ１\" "},
                      ScriptCase{"(zenkaku-to-hankaku \"Ａ\")", "\"A\" "},
                      ScriptCase{"(zenkaku-to-hankaku \"ガパ　ａ漢字ひらがな\")",
                                 "\"ｶﾞﾊﾟ a漢字ひらがな\" "},
                      ScriptCase{"(zenkaku-to-hankaku \"\")", "\"\" "},
                      ScriptCase{"(hankaku-to-zenkaku \"\")", "\"\" "},
                      ScriptCase{"(zenkaku-to-hankaku nil)",
                                 "line  1：( zenkaku-to-hankaku ) 引数の属性が不正です：nil "}));

// A text never passes 64 MiB: the function that would make a longer one says so.
TEST(MaximumLengthTest, TheFunctionThatWouldPassItSaysSo) {
    const std::string doubled = "(setq s \"ab\")\n(dotimes (i 25) (setq s (concat s s)))\n";
    const std::string tooLong = "文字列が最大の長さを超えます：67108864 バイト";
    const struct {
        std::string script;
        std::string expected;
    } cases[] = {
        {doubled + "(length s)", "67108864 "},
        {doubled + "(length (string-upcase s))", "67108864 "},
        {doubled + "(concat s \"c\")", "line  3：( concat ) " + tooLong},
        {"(setq s \"ab\")\n(dotimes (i 31) (setq s (concat s s)))",
         "line  2：( concat ) " + tooLong},
        {doubled + "(format \"%s%s\" s s)", "line  3：( format ) " + tooLong},
        {doubled + "(format \"%s.\" s)", "line  3：( format ) " + tooLong},
        {doubled + "(substitute-string s \"a\" \"aa\")",
         "line  3：( substitute-string ) " + tooLong},
        {doubled + "(hankaku-to-zenkaku s)", "line  3：( hankaku-to-zenkaku ) " + tooLong},
        // the printer stops as its text grows: 2^20 leaves of 1 MiB each
        {"(setq s \"ab\")\n(dotimes (i 19) (setq s (concat s s)))\n"
         "(setq x s)\n(dotimes (i 20) (setq x (list x x)))\nx",
         tooLong},
    };
    for (const auto& test : cases) {
        CoreFixture fixture;
        EXPECT_EQ(test.expected, fixture.Run(test.script)) << test.script;
    }
}

}  // namespace
}  // namespace core_test
