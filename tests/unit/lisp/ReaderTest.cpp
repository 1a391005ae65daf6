// Tokenizer, reader and printer.
#include "LispFixture.h"
#include "ReaderText.h"

namespace lisp_test {
namespace {

struct TokenCase {
    const char* line;
    std::vector<std::string> tokens;
};

std::ostream& operator<<(std::ostream& out, const TokenCase& c) {
    return out << c.line;
}

class Tokens : public LispFixture, public ::testing::WithParamInterface<TokenCase> {};

TEST_P(Tokens, SplitsTheLine) {
    lisp.SourceLines() = {GetParam().line};
    lisp.Tokenize("p");
    std::vector<std::string> tokens;
    for (int i = 0; i < lisp.TokenCount(); ++i) {
        tokens.emplace_back(lisp.Token(i));
        EXPECT_EQ(lisp.TokenLocation(i), "p 1");
    }
    EXPECT_EQ(tokens, GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Tokens,
    ::testing::Values(
        TokenCase{"(setq a 1)(setq b 2)", {"(", "setq", "a", "1", ")", "(", "setq", "b", "2", ")"}},
        TokenCase{"abc\"def\"", {"abc", "\"def\""}}, TokenCase{"a'b", {"a", "'", "b"}},
        TokenCase{"  x\ty  ", {"x", "y"}}, TokenCase{"\"a(b)\" c", {"\"a(b)\"", "c"}},
        TokenCase{"\"x\\\"y\" z", {"\"x\\\"y\"", "z"}}, TokenCase{"\"open", {"\"", "open"}},
        TokenCase{"　a　b　", {"a　b"}},        // full-width blanks
        TokenCase{"表\"x\"", {"表", "\"x\""}},  // trail byte 0x5C is no backslash
        TokenCase{"\"表\" y", {"\"表\"", "y"}}, TokenCase{"", {}}, TokenCase{"   ", {}}));

TEST_F(LispFixture, TokensCarryPlaceAndLineAfterIncludes) {
    lisp.SourceLines() = {"a", "", "(b"};
    EXPECT_THROW(lisp.Tokenize("f.l"), lisp::LispError);
    lisp.SourceLines() = {"a", "", "b)"};
    EXPECT_EQ(test_support::ReportOf([&] { lisp.Tokenize("f.l"); }), "line f.l 3：「)」が過剰です");
    EXPECT_EQ(lisp.TokenLocation(0), "f.l 1");
}

// Counted, and named by the line of the outermost list still open.
TEST_F(LispFixture, UnclosedParenthesesAreCounted) {
    EXPECT_EQ(ErrorOf("(a (b"), "line  1：「(」が 2 個過剰です");
    EXPECT_EQ(ErrorOf("(a \"(\""), "line  1：「(」が 1 個過剰です");
    EXPECT_EQ(ErrorOf("(a)\n(b\n(c)\n(d"), "line  2：「(」が 2 個過剰です");
    EXPECT_EQ(ErrorOf("(a))"), "line  1：「)」が過剰です");
}

TEST(ReaderText, ClosingQuotePos) {
    EXPECT_EQ(lisp::ClosingQuotePos("abc\" x"), 4);
    EXPECT_EQ(lisp::ClosingQuotePos("a\\\"b\""), 5);
    EXPECT_EQ(lisp::ClosingQuotePos("a\\\\\""), 4);
    EXPECT_EQ(lisp::ClosingQuotePos("表\""), 2);
    EXPECT_EQ(lisp::ClosingQuotePos("no end"), 0);
    EXPECT_EQ(lisp::ClosingQuotePos("\\"), 0);
}

TEST(ReaderText, IsNumberToken) {
    for (const char* yes : {"0", "7", "-12", "+7", "007"})
        EXPECT_TRUE(lisp::IsNumberToken(yes)) << yes;
    for (const char* no : {"", "-", "+", "1a", "--1", "1-", "#x1"}) {
        EXPECT_FALSE(lisp::IsNumberToken(no)) << no;
    }
}

TEST(ReaderText, ReplaceAllDoesNotRescan) {
    EXPECT_EQ(lisp::ReplaceAll("aaa", "aa", "a"), "aa");
    EXPECT_EQ(lisp::ReplaceAll("a\\\\\\\\b", "\\\\", "\\"), "a\\\\b");
}

class Atoms : public LispFixture,
              public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(Atoms, ReadAndPrint) {
    EXPECT_EQ(Run(std::string("'") + GetParam().first), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, Atoms,
    ::testing::Values(
        std::make_pair("\"x\\\"y\"", "\"x\"y\" "), std::make_pair("\"a\\\\\"", "\"a\\\" "),
        std::make_pair("\"a\\n\"", "\"a\\n\" "), std::make_pair("-12", "-12 "),
        std::make_pair("+7", "7 "), std::make_pair("-", "- "), std::make_pair("1a", "1a "),
        std::make_pair("#x1F", "31 "), std::make_pair("#xffffffff", "-1 "),
        std::make_pair("NIL", "NIL "), std::make_pair("nil", "nil "), std::make_pair("()", "nil "),
        std::make_pair("'()", "'nil "), std::make_pair("(a . b)", "(a . b) "),
        std::make_pair("(a (b c) d)", "(a (b c )  d )   "), std::make_pair("(a 'b)", "(a 'b )  "),
        std::make_pair("\"\"", "\"\" "), std::make_pair("\"", "\"\" "),
        std::make_pair("(')", "('nil ) "), std::make_pair("(a . (b))", "(a . (b ) ) ")));

TEST_F(LispFixture, BadNumbersRaiseThePlatformError) {
    EXPECT_EQ(ErrorOf("#xZZ"), "'$ZZ' は整数ではありません");
    EXPECT_EQ(ErrorOf("2147483648"), "'2147483648' は整数ではありません");
    EXPECT_EQ(Run("-2147483648"), "-2147483648 ");
    EXPECT_EQ(ErrorOf("#x100000000"), "'$100000000' は整数ではありません");
}

TEST_F(LispFixture, DottedPairsNeedTheirClosingParenthesis) {
    EXPECT_EQ(ErrorOf("'(a . b c)"), "line  1：ドット対の「)」がありません");
    EXPECT_EQ(ErrorOf("'(a .)"), "line  1：ドット対の「)」がありません");
}

TEST_F(LispFixture, ReadListBuildsConsecutiveCells) {
    lisp.SourceLines() = {"(a b c) 5"};
    lisp.Tokenize("");
    EXPECT_EQ(lisp.ReadForms(0, 0), 6);
    EXPECT_EQ(lisp.CellsUsed(), 5);
    EXPECT_EQ(lisp.CellAt(1).carType, lisp::ctList);
    EXPECT_EQ(lisp.CellAt(1).carInt, 2);
    EXPECT_EQ(lisp.CellAt(1).endMark, -5);
    EXPECT_EQ(lisp.CellAt(4).endMark, 1);
    EXPECT_EQ(lisp.CellAt(5).carInt, 5);
    EXPECT_EQ(lisp.CellAt(5).endMark, 0);
    EXPECT_EQ(lisp.CellAt(2).carText, "a");
    EXPECT_EQ(lisp.CellAt(2).carInt, lisp.Symbols().Lookup("a"));
}

// Deep nesting in the source or in a value ends in a report, not in a crash.
TEST_F(LispFixture, DeepNestingIsReported) {
    const std::string deep = std::string(10000, '(') + std::string(10000, ')');
    EXPECT_EQ(ErrorOf("'" + deep), "line  1：リストの入れ子が深すぎます");
    EXPECT_EQ(ErrorOf("(setq x nil) (dotimes (i 1500) (setq x (list x))) x"),
              "リストの入れ子が深すぎます");
}

// A sub-list referred to again prints as it did the first time, and the nesting it adds where
// it is met again still counts.
TEST_F(LispFixture, SharedSubListsPrintAsCopiesWould) {
    EXPECT_EQ(Run("(setq a '(1 (2 \"x\") (3 . 4))) (list a 'b a (cons a a))"),
              Run("'((1 (2 \"x\") (3 . 4)) b (1 (2 \"x\") (3 . 4)) ((1 (2 \"x\") (3 . 4)) 1 "
                  "(2 \"x\") (3 . 4)))"));
    EXPECT_EQ(ErrorOf("(setq y nil) (dotimes (i 990) (setq y (list y)))\n"
                      "(setq d y) (dotimes (i 20) (setq d (list d))) (list y d)"),
              "リストの入れ子が深すぎます");
    EXPECT_EQ(ErrorOf("(setq x 1) (dotimes (i 1000) (setq x (list x x))) x"),
              "リストの入れ子が深すぎます");
    // 2^28 leaves: the text reaches the maximum length long before
    EXPECT_EQ(ErrorOf("(setq x 1) (dotimes (i 28) (setq x (list x x))) x"),
              "文字列が最大の長さを超えます：67108864 バイト");
}

TEST_F(LispFixture, LongListsNeitherRecurseNorOverflow) {
    std::string text = "'(";
    for (int i = 0; i < 4000; ++i) text += "1 ";
    text += ")";
    const std::string printed = Run(text);
    EXPECT_EQ(printed.size(), 1 + 4000 * 2 + 1 + 4000u);
}

TEST_F(LispFixture, PrintCellFollowsTheSteps) {
    lisp::Cell cell = lisp::MakeInteger(5);
    EXPECT_EQ(lisp.PrintCell(cell), "5 ");
    cell.quotes = 2;
    EXPECT_EQ(lisp.PrintCell(cell), "''5 ");
    lisp::Cell unset;
    EXPECT_EQ(lisp.PrintCell(unset), " ");
    lisp::Cell pair = lisp::MakeString("a");
    pair.endMark = 1;
    pair.cdrType = lisp::ctInteger;
    pair.cdrInt = 7;
    EXPECT_EQ(lisp.PrintCell(pair), "\"a\" . 7)");
    pair.endMark = 0;
    EXPECT_EQ(lisp.PrintCell(pair), "\"a\" 7");
    lisp::Cell quit;
    quit.carType = lisp::ctQuit;
    EXPECT_EQ(lisp.PrintCell(quit), "Quit ");
}

}  // namespace
}  // namespace lisp_test
