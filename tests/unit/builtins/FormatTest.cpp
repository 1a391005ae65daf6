// format: the directives with every kind of value, and the two platform errors.
#include "SystemFixture.h"

namespace system_test {
namespace {

struct FormatCase {
    const char* script;
    const char* printed;  // the result, or the whole error report when error is set
    bool error = false;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.script;
}

class FormatTest : public SystemFixture, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatTest, FormatsOrReports) {
    const FormatCase& c = GetParam();
    if (c.error) {
        EXPECT_EQ(ErrorOf(c.script), c.printed);
    } else {
        EXPECT_EQ(Run(c.script), Printed(c.printed));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Directives, FormatTest,
    ::testing::Values(FormatCase{"(format \"%d-%s\" 5 \"abc\")", "5-abc"},
                      FormatCase{"(format \"%s%s%s\" \"a\" \"表\" \"c\")", "a表c"},
                      FormatCase{"(format \"[%5d][%-5d]\" 42 -42)", "[   42][-42  ]"},
                      FormatCase{"(format \"%.3d|%.3d|%.1d\" 5 -5 1234)", "005|-005|1234"},
                      FormatCase{"(format \"%u %u\" 7 -1)", "7 4294967295"},
                      FormatCase{"(format \"%x %x %.4X\" 255 -1 10)", "FF FFFFFFFF 000A"},
                      FormatCase{"(format \"%D%S\" 1 \"s\")", "1s"},
                      FormatCase{"(format \"%1:s %0:s %s\" \"a\" \"b\" \"c\")", "b a b"},
                      FormatCase{"(format \"%*d|\" 4 7)", "   7|"},
                      FormatCase{"(format \"%-*d|\" 3 8)", "8  |"},
                      FormatCase{"(format \"%.*d\" 3 8)", "008"},
                      FormatCase{"(format \"%*d|\" -1000000 7)", "7|"},
                      FormatCase{"(format \"%.*d\" -1000000 8)", "8"},
                      FormatCase{"(format \"%.2s|%.1s|%.2s\" \"abc\" \"表x\" \"表x\")", "ab||表"},
                      FormatCase{"(format \"%4s|%-3s|\" \"表\" \"a\")", "  表|a  |"},
                      FormatCase{"(format \"100%% %d\" 1)", "100% 1"},
                      FormatCase{"(format \"%d\" 1 2 3)", "1"},
                      FormatCase{"(format \"表\\\\%s\" \"x\")", "表\\x"},
                      FormatCase{"(format \"%d\" -2147483648)", "-2147483648"},
                      FormatCase{"(format abc 1)", "abc"}, FormatCase{"(format (quote x) 1)", ""}));

INSTANTIATE_TEST_SUITE_P(
    Errors, FormatTest,
    ::testing::Values(
        FormatCase{"(format \"%d\" \"x\")", "書式文字列 '%d' は正しくないか引数の型と一致しません",
                   true},
        FormatCase{"(format \"%s\" 5)", "書式文字列 '%s' は正しくないか引数の型と一致しません",
                   true},
        FormatCase{"(format \"%f\" 1)", "書式文字列 '%f' は正しくないか引数の型と一致しません",
                   true},
        FormatCase{"(format \"a%\" 1)", "書式文字列 'a%' は正しくないか引数の型と一致しません",
                   true},
        FormatCase{"(format \"%-\" 1)", "書式文字列 '%-' は正しくないか引数の型と一致しません",
                   true},
        FormatCase{"(format \"%*d\" \"x\" 1)",
                   "書式文字列 '%*d' は正しくないか引数の型と一致しません", true},
        FormatCase{"(format \"%2000000d\" 1)",
                   "書式文字列 '%2000000d' は正しくないか引数の型と一致しません", true},
        FormatCase{"(format \"%*d\" -2147483648 1)",
                   "書式文字列 '%*d' は正しくないか引数の型と一致しません", true},
        FormatCase{"(format \"%-*d\" -1000001 1)",
                   "書式文字列 '%-*d' は正しくないか引数の型と一致しません", true},
        FormatCase{"(format \"%*d\" 2147483647 1)",
                   "書式文字列 '%*d' は正しくないか引数の型と一致しません", true},
        FormatCase{"(format \"%.*d\" -2147483648 1)",
                   "書式文字列 '%.*d' は正しくないか引数の型と一致しません", true},
        FormatCase{"(format \"%.*s\" 2147483647 \"a\")",
                   "書式文字列 '%.*s' は正しくないか引数の型と一致しません", true},
        FormatCase{"(format \"%d %d\" 1)", "書式文字列 '%d %d' の引数が見つかりません", true},
        FormatCase{"(format \"%3:d\" 1)", "書式文字列 '%3:d' の引数が見つかりません", true},
        FormatCase{"(format \"%d\")", "line  1：( format ) 引数の数が不正です：(\"%d\" ) ", true},
        FormatCase{"(format \"%d\" 1 2 3 4)",
                   "line  1：( format ) 引数の数が不正です：(\"%d\" 1 2 3 4 )     ", true},
        FormatCase{"(format \"%d\" t)", "line  1：( format ) 引数の属性が不正です：t ", true}));

}  // namespace
}  // namespace system_test
