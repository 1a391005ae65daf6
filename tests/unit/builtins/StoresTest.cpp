// The string-list store in memory: numbers, lines, find, token, copy and their errors.
#include "CoreFixture.h"

namespace core_test {
namespace {

// Store 0 holding a, b and c.
#define ABC "(strings-add \"a\" 0) (strings-add \"b\" 0) (strings-add \"c\" 0) "

using StoreTest = ScriptTest;
TEST_P(StoreTest, Evaluates) {
    Check();
}
INSTANTIATE_TEST_SUITE_P(
    Stores, StoreTest,
    ::testing::Values(
        ScriptCase{"(strings-count 0)", "0 "}, ScriptCase{"(strings-count 7)", "0 "},
        ScriptCase{"(strings-count 8)", "line  1：( strings-count ) strings 番号が不正です：8"},
        ScriptCase{"(strings-count -1)", "line  1：( strings-count ) strings 番号が不正です：-1"},
        ScriptCase{ABC "(strings-count 0)", "3 "},
        ScriptCase{ABC "(strings-get-string 0 2)", "\"b\" "},
        ScriptCase{ABC "(strings-get-string 0 0)", "nil "},
        ScriptCase{ABC "(strings-get-string 0 4)", "nil "},
        ScriptCase{ABC "(strings-insert \"x\" 0 1) (list (strings-get-string 0 1) "
                       "(strings-get-string 0 2) (strings-count 0))",
                   "(\"x\" \"a\" 4 )   "},
        ScriptCase{ABC "(strings-insert \"x\" 0 4)", "nil "},
        ScriptCase{ABC "(strings-insert \"x\" 0 0) (strings-count 0)", "3 "},
        ScriptCase{ABC "(strings-set-string \"B\" 0 2) (strings-get-string 0 2)", "\"B\" "},
        ScriptCase{ABC "(strings-set-string \"x\" 0 4)",
                   "line  1：( strings-set-string ) データ番号が不正です：4"},
        ScriptCase{ABC "(strings-delete 0 1) (list (strings-count 0) (strings-get-string 0 1))",
                   "(2 \"b\" )  "},
        ScriptCase{ABC "(strings-delete 0 4)", "nil "},
        ScriptCase{ABC "(strings-clear 0) (strings-count 0)", "0 "},
        ScriptCase{"(strings-add 1 0)", "line  1：( strings-add ) 引数の属性が不正です：1 "},
        ScriptCase{"(strings-add \"a\" 9)", "line  1：( strings-add ) strings 番号が不正です：9"},
        // The store number is checked before a later argument is evaluated ...
        ScriptCase{"(strings-find \"a\" 8 (undefined-function))",
                   "line  1：( strings-find ) strings 番号が不正です：8"},
        // ... except where all arguments are evaluated first.
        ScriptCase{"(strings-insert \"a\" 8 \"x\")",
                   "line  1：( strings-insert ) 引数の属性が不正です：\"x\" "},
        ScriptCase{"(strings-copy 1 8)", "line  1：( strings-copy ) strings 番号が不正です：8"},
        ScriptCase{"(strings-copy -1 8)", "line  1：( strings-copy ) strings 番号が不正です：-1"},
        ScriptCase{"(strings-token \",\" 0 8)",
                   "line  1：( strings-token ) strings 番号が不正です：8"},
        ScriptCase{"(strings-get-string 0)",
                   "line  1：( strings-get-string ) 引数の数が不正です：(0 ) "}));

using FindTest = ScriptTest;
TEST_P(FindTest, Evaluates) {
    Check();
}
INSTANTIATE_TEST_SUITE_P(
    Stores, FindTest,
    ::testing::Values(
        ScriptCase{"(strings-add \"b\" 0) (strings-add \"a\" 0) (strings-find \"A\" 0)", "2 "},
        ScriptCase{"(strings-add \"b\" 0) (strings-find \"c\" 0)", "0 "},
        ScriptCase{"(strings-add \"b\" 0) (strings-find \"b\" 0 nil)", "1 "},
        ScriptCase{"(strings-add \"xab\" 0) (strings-add \"abx\" 0) (strings-find \"ab\" 0 1)",
                   "2 "},
        ScriptCase{"(strings-add \"xab\" 0) (strings-add \"abx\" 0) (strings-find \"AB\" 0 1)",
                   "0 "},
        ScriptCase{"(strings-add \"ab\" 0) (strings-add \"cd\" 0) (strings-find \"ab\" 0 0)", "2 "},
        ScriptCase{"(strings-add \"あいう\" 0) (strings-find \"う\" 0 3)", "1 "},
        // The whole line is compared: a part is no match.
        ScriptCase{"(strings-add \"abc\" 0) (strings-find \"ab\" 0)", "0 "},
        ScriptCase{"(strings-add \"ａｂ\" 0) (strings-find \"ＡＢ\" 0)", "1 "},
        ScriptCase{"(strings-add \"AB\" 0) (strings-find \"ＡＢ\" 0)", "0 "},
        ScriptCase{"(strings-add \"ア\" 0) (strings-find \"あ\" 0)", "0 "},
        ScriptCase{"(strings-add \"\" 0) (strings-find \"\" 0)", "1 "},
        ScriptCase{"(strings-find \"a\" 0 \"1\")",
                   "line  1：( strings-find ) 引数の属性が不正です：\"1\" "}));

using TokenAndCopyTest = ScriptTest;
TEST_P(TokenAndCopyTest, Evaluates) {
    Check();
}
INSTANTIATE_TEST_SUITE_P(
    Stores, TokenAndCopyTest,
    ::testing::Values(
        ScriptCase{"(strings-add \"a,b,c\" 0) (strings-add \"d\" 0) (strings-token \",\" 0 1) "
                   "(list (strings-get-string 0 1) (strings-get-string 0 2) "
                   "(strings-get-string 1 1) (strings-get-string 1 2) (strings-count 1))",
                   "(\"b,c\" \"\" \"a\" \"d\" 2 )     "},
        ScriptCase{"(strings-add \"old\" 1) (strings-add \"a,b\" 0) (strings-token \",\" 0 1) "
                   "(list (strings-count 1) (strings-get-string 1 1))",
                   "(1 \"a\" )  "},
        ScriptCase{"(strings-add \"a,b\" 0) (strings-token \",\" 0) (strings-get-string 0 1)",
                   "\"b\" "},
        ScriptCase{"(strings-add \"a,b\" 0) (strings-token \",\" 0 nil) (strings-get-string 0 1)",
                   "\"b\" "},
        // Into its own store: the store ends up holding the cut-off fields.
        ScriptCase{"(strings-add \"a,b\" 0) (strings-add \"c\" 0) (strings-token \",\" 0 0) "
                   "(list (strings-count 0) (strings-get-string 0 1) (strings-get-string 0 2))",
                   "(2 \"a\" \"c\" )   "},
        ScriptCase{"(strings-add \"x\" 2) (strings-add \"y\" 2) (strings-add \"old\" 3) "
                   "(strings-copy 2 3) (strings-add \"z\" 2) (strings-set-string \"X\" 3 1) "
                   "(list (strings-count 3) (strings-get-string 3 1) (strings-get-string 2 1) "
                   "(strings-count 2))",
                   "(2 \"X\" \"x\" 3 )    "},
        // A copy onto the same store keeps its lines.
        ScriptCase{"(strings-add \"x\" 4) (strings-copy 4 4) (strings-count 4)", "1 "}));

TEST(StoreLifetimeTest, StoresLiveUntilTheNextInitialisation) {
    CoreFixture fixture;
    // The console's run cleans up afterwards: a new run starts with empty stores.
    EXPECT_EQ(fixture.Run("(strings-add \"a\" 0) (strings-count 0)"), "1 ");
    EXPECT_EQ(fixture.Run("(strings-count 0)"), "0 ");
}

}  // namespace
}  // namespace core_test
