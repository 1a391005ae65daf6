// exec, shell, pause's argument rules, autosleep, set-breakkey, halt, string-match-reg and
// __copyright.
#include <gmock/gmock.h>

#include "AutomationFixture.h"

namespace automation_test {
namespace {

// A desktop where nothing can be started or opened; it remembers what was asked.
class RefusingHost : public host::DryRunHost {
  public:
    explicit RefusingHost(host::Trace trace) : DryRunHost(std::move(trace), {}, {}) {}
    bool StartProcess(const host::ProcessRequest& request) override {
        requests.push_back(request);
        return false;
    }
    bool ShellOpen(const std::string& file, bool wait) override {
        opened.push_back(file + (wait ? " (wait)" : ""));
        return false;
    }
    std::vector<host::ProcessRequest> requests;
    std::vector<std::string> opened;
};

class ProcessTest : public AutomationFixture {
  protected:
    RefusingHost& Refusing() {
        auto host = std::make_unique<RefusingHost>(NewTrace());
        RefusingHost& refusing = *host;
        Install(std::move(host));
        return refusing;
    }
};

TEST_F(ProcessTest, ExecStartsTheCommandLineAndWaitsOnlyWhenAskedTo) {
    EXPECT_EQ("t ", Run("(exec \"notepad.exe a b.txt\")"));
    EXPECT_EQ("exec notepad.exe a b.txt", Joined(Trace()));
    RefusingHost& host = Refusing();
    Run("(exec \"p1\")\n(exec \"p2\" t)\n(exec \"p3\" nil)\n(exec \"p4\" unbound-symbol)");
    ASSERT_EQ(4u, host.requests.size());
    EXPECT_FALSE(host.requests[0].wait);
    EXPECT_TRUE(host.requests[1].wait);
    EXPECT_FALSE(host.requests[2].wait);
    EXPECT_TRUE(host.requests[3].wait);
    EXPECT_EQ(100, host.requests[1].pollMs);
}

TEST_F(ProcessTest, WhatCannotBeStartedOrOpenedIsReportedAndTheScriptGoesOn) {
    RefusingHost& host = Refusing();
    EXPECT_EQ("t ", Run("(exec \"nosuch.exe 1\" t)"));
    EXPECT_EQ("box Err:実行できません：nosuch.exe 1 -> ok", Joined(Trace()));
    EXPECT_EQ("t ", Run("(shell \"c:\\\\表.txt\" t)"));
    EXPECT_EQ("box Err:関連づけしたアプリで開けません：c:\\表.txt -> ok", Joined(Trace()));
    EXPECT_EQ((std::vector<std::string>{"c:\\表.txt (wait)"}), host.opened);
}

TEST_F(ProcessTest, ShellOpensTheFile) {
    EXPECT_EQ("t ", Run("(shell \"readme.txt\")"));
    EXPECT_EQ("shell readme.txt", Joined(Trace()));
}

class ProcessArgumentTest : public AutomationFixture,
                            public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ProcessArgumentTest, ReportsTheArgumentError) {
    EXPECT_EQ(GetParam().report, ErrorOf(GetParam().script));
    EXPECT_EQ("", Joined(Trace()));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ProcessArgumentTest,
    ::testing::Values(
        ErrorCase{"(exec)", "line  1：( exec ) 引数の数が不正です：nil "},
        ErrorCase{"(exec \"a\" t t)", "line  1：( exec ) 引数の数が不正です：(\"a\" t t )   "},
        ErrorCase{"(exec 1)", "line  1：( exec ) 引数の属性が不正です：1 "},
        ErrorCase{"(shell)", "line  1：( shell ) 引数の数が不正です：nil "},
        ErrorCase{"(shell nil)", "line  1：( shell ) 引数の属性が不正です：nil "},
        ErrorCase{"(autosleep)", "line  1：( autosleep ) 引数の数が不正です：nil "},
        ErrorCase{"(autosleep \"5\")", "line  1：( autosleep ) 引数の属性が不正です：\"5\" "},
        ErrorCase{"(set-breakkey)", "line  1：( set-breakkey ) 引数の数が不正です：nil "},
        ErrorCase{"(set-breakkey 27)", "line  1：( set-breakkey ) 引数の属性が不正です：27 "},
        ErrorCase{"(string-match-reg \"a\")",
                  "line  1：( string-match-reg ) 引数の数が不正です：(\"a\" ) "},
        ErrorCase{"(string-match-reg \"a\" 1)",
                  "line  1：( string-match-reg ) 引数の属性が不正です：1 "}));

TEST_F(AutomationFixture, AutoSleepNeverGoesBelowZero) {
    Run("(autosleep 30)");
    EXPECT_EQ(30, player.AutoSleepMs);
    Run("(autosleep -5)");
    EXPECT_EQ(0, player.AutoSleepMs);
}

struct BreakKeyCase {
    std::string keyText;
    int breakKey;          // BreakKey afterwards (27 when unchanged)
    std::string variable;  // printed *breakkey* afterwards
    std::string trace;
};

class SetBreakKeyTest : public AutomationFixture,
                        public ::testing::WithParamInterface<BreakKeyCase> {};

TEST_P(SetBreakKeyTest, SetsTheKeyAndTheVariable) {
    EXPECT_EQ(GetParam().variable,
              Run("(set-breakkey \"" + GetParam().keyText + "\")\n*breakkey*"));
    EXPECT_EQ(GetParam().breakKey, player.BreakKey);
    EXPECT_EQ(GetParam().trace, Joined(Trace()));
}

const std::string kBadKey = "box ブレークキーに指定したキーコードが不正です -> ok";

INSTANTIATE_TEST_SUITE_P(Keys, SetBreakKeyTest,
                         ::testing::Values(BreakKeyCase{"[F12]", 123, "\"[F12]\" ", ""},
                                           BreakKeyCase{"[f12]", 123, "\"[F12]\" ", ""},
                                           BreakKeyCase{"q", 81, "\"Q\" ", ""},
                                           BreakKeyCase{"[FOO]", 27, "\"[ESC]\" ", kBadKey},
                                           BreakKeyCase{"", 27, "\"[ESC]\" ", kBadKey}));

TEST_F(AutomationFixture, HaltCleansUpAndEndsTheRunWithoutRunningMore) {
    try {
        Run("(halt)\n(key \"a\")");
        FAIL() << "halt returned";
    } catch (const automation::HaltRequest& halt) {
        EXPECT_EQ(0, halt.exitCode);
    }
    EXPECT_EQ("", Joined(Trace()));
}

struct MatchCase {
    std::string pattern;  // as a Lisp string literal's contents
    std::string text;
    std::string printed;
};

class StringMatchRegTest : public AutomationFixture,
                           public ::testing::WithParamInterface<MatchCase> {};

TEST_P(StringMatchRegTest, GivesTheByteOffsetOfTheFirstMatch) {
    EXPECT_EQ(GetParam().printed,
              Run("(string-match-reg \"" + GetParam().pattern + "\" \"" + GetParam().text + "\")"))
        << GetParam().pattern;
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, StringMatchRegTest,
    ::testing::Values(MatchCase{"^a", "abc", "0 "}, MatchCase{"bc", "abcbc", "1 "},
                      MatchCase{"z", "abc", "nil "}, MatchCase{"", "abc", "0 "},
                      MatchCase{"b+$", "abbb", "1 "}, MatchCase{"[0-9]+", "ab12", "2 "},
                      // offsets count bytes; a double-byte character is matched whole
                      MatchCase{"い", "あいう", "2 "}, MatchCase{"[あ-う]+", "xxいう", "2 "},
                      MatchCase{".う", "あいう", "2 "},
                      // the trail byte of ソ is a backslash, which a pattern never matches
                      MatchCase{"\\\\\\\\", "ソ", "nil "}, MatchCase{"\\\\\\\\", "ソa\\\\b", "3 "},
                      // the AWK grammar converts the pattern's escape sequences
                      MatchCase{"a\\\\tb", "xa\tb", "1 "}, MatchCase{"\\\\101", "xA", "1 "}));

TEST_F(AutomationFixture, APatternThatDoesNotParseIsReportedWithTheReason) {
    const std::string report = ErrorOf("(string-match-reg \"(a\" \"a\")");
    EXPECT_THAT(report, ::testing::StartsWith("line  1：( string-match-reg ) "));
    EXPECT_THAT(report, ::testing::EndsWith("：(a"));
    EXPECT_GT(report.size(), std::string("line  1：( string-match-reg ) ：(a").size());
}

TEST_F(AutomationFixture, LongTextsDoNotExhaustTheStackAndLongPatternsAreRefused) {
    const std::string text(200000, 'a');
    EXPECT_EQ("0 ", Run("(string-match-reg \"(a|b)*c\" \"" + text + "c\")"));
    EXPECT_EQ("199997 ", Run("(string-match-reg \"ac\" \"" + text.substr(2) + "c\")"));
    const std::string pattern(1001, 'x');
    EXPECT_EQ("line  1：( string-match-reg ) 正規表現が長すぎます",
              ErrorOf("(string-match-reg \"" + pattern + "\" \"x\")"));
    EXPECT_EQ("0 ", Run("(string-match-reg \"" + pattern.substr(1) + "\" \"" + pattern + "\")"));
    EXPECT_EQ(
        "line  1：( string-match-reg ) 繰り返しの回数が大きすぎます：x{2,99999999999999999999}",
        ErrorOf("(string-match-reg \"x{2,99999999999999999999}\" \"x\")"));
}

// Program size times text is bounded, with the function's name.
TEST_F(AutomationFixture, ASearchTooBigForItsTextIsRefused) {
    const std::string pattern = "(.?.?.?.?.?.?.?.?.?){999}b";
    const auto call = [&pattern](std::size_t size) {
        return "(string-match-reg \"" + pattern + "\" \"" + std::string(size, 'a') + "\")";
    };
    EXPECT_EQ("nil ", Run(call(200)));
    EXPECT_EQ(
        "line  1：( string-match-reg ) 正規表現と文字列の組み合わせが大きすぎます：" + pattern,
        ErrorOf(call(30000)));
}

// A desktop whose break key goes down after a number of queries, and whose user answers Yes to
// the question whether to abort.
class BreakKeyHost : public host::DryRunHost {
  public:
    BreakKeyHost(host::Trace trace, int quietQueries)
        : DryRunHost(std::move(trace), {}, {}), quiet_(quietQueries) {
        SetKeysMayBeDown(true);
    }
    bool IsKeyDown(int vk) override { return vk == 27 && ++queries > quiet_; }
    host::BoxAnswer ShowMessageBox(const host::MessageBoxRequest&) override {
        return host::BoxAnswer::Yes;
    }
    int queries = 0;

  private:
    int quiet_;
};

// The break key is asked as a long search goes on, and ends it.
TEST_F(AutomationFixture, TheBreakKeyEndsALongSearch) {
    const auto call = [](std::size_t size) {
        return "(string-match-reg \"(a|b)*c\" \"" + std::string(size, 'a') + "\")";
    };
    auto counting = std::make_unique<BreakKeyHost>(NewTrace(), 1000000);
    BreakKeyHost& host = *counting;
    Install(std::move(counting));
    EXPECT_EQ("nil ", Run(call(10)));
    const int beforeTheSearch = host.queries;  // the evaluation's own checks
    Install(std::make_unique<BreakKeyHost>(NewTrace(), beforeTheSearch));
    EXPECT_EQ("nil ", Run(call(10)));
    EXPECT_EQ("ユーザーアボート", ErrorOf(call(100000)));
}

TEST_F(AutomationFixture, CopyrightStartsWithThePlayerTitle) {
    EXPECT_EQ("\"Tolvex V0.88  Vesk Lisp desktop automation\" ", Run("(__copyright)"));
}

}  // namespace
}  // namespace automation_test
