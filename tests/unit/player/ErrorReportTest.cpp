// An error that escapes an evaluation: the box's text rule, the mend of what the script left
// held, and halt handed back to the caller.
#include <new>

#include "ErrorReport.h"
#include "LispError.h"
#include "LispRun.h"
#include "PlayerFixture.h"

namespace player_test {
namespace {

struct BoxTextCase {
    std::string report;
    std::string shown;
};

class ErrorBoxTextTest : public ::testing::TestWithParam<BoxTextCase> {};

TEST_P(ErrorBoxTextTest, FullStopAfterACharacterThatSortsAfterIt) {
    EXPECT_EQ(player::ErrorBoxText(GetParam().report), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    LastCharacter, ErrorBoxTextTest,
    ::testing::Values(BoxTextCase{"", ""}, BoxTextCase{"ユーザーアボート", "ユーザーアボート."},
                      BoxTextCase{"abc", "abc."}, BoxTextCase{"count 3", "count 3."},
                      BoxTextCase{"done.", "done."}, BoxTextCase{"(a b)", "(a b)"},
                      BoxTextCase{"a-", "a-"}, BoxTextCase{"a/", "a/."},
                      // A trail byte below 0x80 belongs to a double-byte character.
                      BoxTextCase{"\x83\x40", "\x83\x40."}));

struct EscapeCase {
    const char* name;
    std::string script;
    std::vector<std::string> mend;  // what is let go of before the box
};

class EscapedErrorTest : public PlayerFixture, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapedErrorTest, ReleasesWhatTheScriptHeldThenShowsTheBox) {
    const EscapeCase& c = GetParam();
    const std::string failing = "(car 1)";
    Lisp().InitInterpreter();
    const std::string report = test_support::ReportOf([&] { Lisp().LoadString(failing); });
    ASSERT_FALSE(report.empty());
    Lisp().LoadString(c.script);
    Lines();
    const player::EvaluationEnd end =
        player::RunGuarded(Host(), player_, [&] { Lisp().LoadString(failing); });
    EXPECT_FALSE(end.halted);
    std::vector<std::string> expected = c.mend;
    expected.push_back("box " + player::ErrorBoxText(report) + " -> ok");
    EXPECT_EQ(Lines(), expected) << c.name;
    EXPECT_EQ(player_.BlockInputCount, 0);
    EXPECT_FALSE(countdown_.running);
}

INSTANTIATE_TEST_SUITE_P(
    Mend, EscapedErrorTest,
    ::testing::Values(EscapeCase{"nothing held", "(setq x 1)", {}},
                      EscapeCase{"shift held", "(key \"[SHIFT++]a\")", {"key 16 up ext"}},
                      EscapeCase{"shift released", "(key \"[SHIFT++]a[SHIFT--]\")", {}},
                      EscapeCase{"latest first",
                                 "(key \"[CTRL++][LCLICK++][ALT++]\")",
                                 {"key 18 up ext", "mouse left up", "key 17 up ext"}},
                      EscapeCase{"input blocked", "(blockinput 5)", {"block off"}},
                      EscapeCase{"block over", "(blockinput 0)", {}}),
    [](const ::testing::TestParamInfo<EscapeCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            if (ch == ' ') ch = '_';
        }
        return name;
    });

using GuardTest = PlayerFixture;

TEST_F(GuardTest, HaltIsHandedBackWithoutABox) {
    Lisp().InitInterpreter();
    const player::EvaluationEnd end =
        player::RunGuarded(Host(), player_, [&] { Lisp().LoadString("(halt) (message \"no\")"); });
    EXPECT_TRUE(end.halted);
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_TRUE(Lines().empty());
}

// Not a LispError (memory running out in a built-in, say): the same mend and box.
TEST_F(GuardTest, AnUnexpectedExceptionIsMendedAndShown) {
    Lisp().InitInterpreter();
    const player::EvaluationEnd end = player::RunGuarded(Host(), player_, [&] {
        Lisp().LoadString("(key \"[SHIFT++]\") (blockinput 5)");
        throw std::bad_alloc();
    });
    EXPECT_FALSE(end.halted);
    const std::vector<std::string> expected = {
        "key 16 down ext", "block on", "key 16 up ext", "block off",
        "box " + player::ErrorBoxText(std::bad_alloc().what()) + " -> ok"};
    EXPECT_EQ(Lines(), expected);
    EXPECT_EQ(player_.BlockInputCount, 0);
}

// A reload ends the waiting script quietly: no box, and what it holds stays for the reload.
TEST_F(GuardTest, AReloadEndsTheEvaluationWithoutABox) {
    Lisp().InitInterpreter();
    const player::EvaluationEnd end = player::RunGuarded(Host(), player_, [&] {
        Lisp().LoadString("(key \"[SHIFT++]\")");
        throw player::ReloadRequest{};
    });
    EXPECT_FALSE(end.halted);
    EXPECT_EQ(Lines(), std::vector<std::string>{"key 16 down ext"});
}

TEST_F(GuardTest, AnEvaluationThatEndsWellShowsNothing) {
    Lisp().InitInterpreter();
    const player::EvaluationEnd end =
        player::RunGuarded(Host(), player_, [&] { Lisp().LoadString("(+ 1 2)"); });
    EXPECT_FALSE(end.halted);
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace player_test
