// key and readkey on the dry-run desktop, and the input-block guard and after-action pause.
#include <gmock/gmock.h>

#include "AutomationFixture.h"

namespace automation_test {
namespace {

const std::string kSkip = "box Err:key 関数の指定が不正です。このキーはスキップします：";

struct KeyTextCase {
    std::string text;  // the key text, as a Lisp string literal's contents
    std::string trace;
};

class KeyTextTest : public AutomationFixture, public ::testing::WithParamInterface<KeyTextCase> {};

TEST_P(KeyTextTest, SendsTheEvents) {
    EXPECT_EQ("t ", Run("(key \"" + GetParam().text + "\")"));
    EXPECT_EQ(GetParam().trace, Joined(Trace())) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    KeyTexts, KeyTextTest,
    ::testing::Values(
        // the shift state of a character is not applied: a and A press the same key
        KeyTextCase{"abc", "key 65 down|key 65 up|key 66 down|key 66 up|key 67 down|key 67 up"},
        KeyTextCase{"ABC", "key 65 down|key 65 up|key 66 down|key 66 up|key 67 down|key 67 up"},
        KeyTextCase{"!", "key 49 down|key 49 up"},
        KeyTextCase{"[SHIFT++]a[SHIFT--]", "key 16 down ext|key 65 down|key 65 up|key 16 up ext"},
        KeyTextCase{"[ctrl++]c[ctrl--]", "key 17 down ext|key 67 down|key 67 up|key 17 up ext"},
        KeyTextCase{"[Alt++]", "key 18 down ext"}, KeyTextCase{"[A++]", kSkip + "A++ -> ok"},
        KeyTextCase{"[FOO]x", kSkip + "FOO -> ok|key 88 down|key 88 up"},
        KeyTextCase{"[CODE-65]", "key 65 down|key 65 up"},
        KeyTextCase{"[CODE-$41]", "key 65 down|key 65 up"},
        KeyTextCase{"[CODE-x]", kSkip + "CODE-X -> ok"},
        KeyTextCase{"[LCLICK]", "mouse left down|mouse left up"},
        KeyTextCase{"[RCLICK++]", "mouse right down"}, KeyTextCase{"[lclick--]", "mouse left up"},
        KeyTextCase{"[MCLICK]", "mouse middle down|mouse middle up"},
        KeyTextCase{"[", "key 219 down|key 219 up"},
        KeyTextCase{"a[b", "key 65 down|key 65 up|key 219 down|key 219 up|key 66 down|key 66 up"},
        KeyTextCase{"[UP][LEFT][INS][DEL]",
                    "key 38 down ext|key 38 up ext|key 37 down ext|key 37 up ext|"
                    "key 45 down ext|key 45 up ext|key 46 down ext|key 46 up ext"},
        KeyTextCase{"[RET]", "key 13 down|key 13 up"},
        // the closing bracket is looked for anew after the one already used
        KeyTextCase{"[RET][", "key 13 down|key 13 up|key 219 down|key 219 up"},
        KeyTextCase{"[[RET]", kSkip + "[RET -> ok"},
        KeyTextCase{"[ゾ[TAB]", kSkip + "ゾ[TAB -> ok"},
        // a ] inside a double-byte character closes nothing
        KeyTextCase{"[ゾ]x", kSkip + "ゾ -> ok|key 88 down|key 88 up"},
        // names are upper-cased with the system mapping, full-width letters included
        KeyTextCase{"[ａ]", kSkip + "Ａ -> ok"},
        // an empty text sends nothing
        KeyTextCase{"", ""}));

TEST_F(AutomationFixture, KeySendsEachArgumentInTurnAndStopsAtOneThatIsNoString) {
    EXPECT_EQ("line  1：( key ) 引数の属性が不正です：5 ", ErrorOf("(key \"a\" 5 \"b\")"));
    EXPECT_EQ("key 65 down|key 65 up", Joined(Trace()));
    EXPECT_EQ("t ", Run("(key)"));
    EXPECT_EQ("", Joined(Trace()));
}

TEST_F(AutomationFixture, KeyLiftsAnInputBlockAroundItsActionAndPausesAfterIt) {
    player.BlockInputCount = 3;
    Run("(autosleep 40)");
    Run("(key \"a\")");
    EXPECT_EQ("block off|key 65 down|key 65 up|block on|sleep 40", Joined(Trace()));
    EXPECT_TRUE(countdown.running);
    EXPECT_EQ(3, player.BlockInputCount);
}

TEST_F(AutomationFixture, AFailedKeyLeavesTheBlockLiftedAndDoesNotPause) {
    player.BlockInputCount = 3;
    countdown.running = true;
    player.AutoSleepMs = 40;
    ErrorOf("(key 1)");
    EXPECT_EQ("block off", Joined(Trace()));
    EXPECT_FALSE(countdown.running);
}

TEST_F(AutomationFixture, ReadKeyTakesTheScriptedKeyOrNothing) {
    Start({"[F1]"});
    EXPECT_EQ("\"[F1]\" ", Run("(readkey)"));
    EXPECT_EQ("\"\" ", Run("(readkey 2)"));
    EXPECT_EQ("\"\" ", Run("(readkey nil)"));
}

TEST_F(AutomationFixture, ReadKeyArgumentErrorsLeaveTheBlockLifted) {
    player.BlockInputCount = 1;
    EXPECT_EQ("line  1：( readkey ) 引数の数が不正です：(1 2 )  ", ErrorOf("(readkey 1 2)"));
    EXPECT_EQ("line  1：( readkey ) 引数の属性が不正です：\"x\" ", ErrorOf("(readkey \"x\")"));
    EXPECT_EQ("block off|block off", Joined(Trace()));
}

// A desktop where a person presses keys at given times and nothing is scripted.
class TimedKeysHost : public host::DryRunHost {
  public:
    struct Press {
        int vk;
        std::uint32_t from;
        std::uint32_t until;
    };
    TimedKeysHost(host::Trace trace, std::vector<Press> presses)
        : DryRunHost(std::move(trace), {}, {}), presses_(std::move(presses)) {}

    std::optional<std::string> ScriptedAnswer(host::Prompt) override { return std::nullopt; }
    bool IsKeyDown(int vk) override {
        for (const Press& press : presses_) {
            if (press.vk == vk && Milliseconds() >= press.from && Milliseconds() < press.until) {
                return true;
            }
        }
        return false;
    }

  private:
    std::vector<Press> presses_;
};

struct WaitCase {
    const char* script;
    std::vector<TimedKeysHost::Press> presses;
    const char* printed;
    std::uint32_t endsAt;  // the dry-run clock when the call returns
};

class KeyWaitTest : public AutomationFixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(KeyWaitTest, PollsTheKeyboard) {
    Install(std::make_unique<TimedKeysHost>(NewTrace(), GetParam().presses));
    EXPECT_EQ(GetParam().printed, Run(GetParam().script));
    EXPECT_EQ(GetParam().endsAt, desktop->Milliseconds());
}

INSTANTIATE_TEST_SUITE_P(
    Waits, KeyWaitTest,
    ::testing::Values(
        // readkey polls every 10 ms
        WaitCase{"(readkey)", {{112, 50, 60}}, "\"[F1]\" ", 50},
        WaitCase{"(readkey)", {{1, 30, 90}}, "\"[LCLICK]\" ", 30},
        WaitCase{"(readkey)", {{186, 20, 30}}, "\"[Semicolon]\" ", 20},
        // a key held on entry counts only after it has been released once
        WaitCase{"(readkey)", {{65, 0, 40}, {66, 20, 100}}, "\"B\" ", 20},
        WaitCase{"(readkey)", {{65, 0, 40}, {65, 70, 100}}, "\"A\" ", 70},
        WaitCase{"(readkey 2)", {}, "\"\" ", 2010},
        // pause sleeps 100 ms before each test of its key or the break key (Esc)
        WaitCase{"(pause \"[RET]\")", {{13, 250, 350}}, "t ", 300},
        WaitCase{"(pause \"[ret]\")", {{27, 120, 250}}, "t ", 200},
        WaitCase{"(pause \"a\")", {{65, 0, 1000}}, "t ", 100},
        WaitCase{"(pause \"[NOPE]\")", {}, "nil ", 0}));

TEST_F(AutomationFixture, PauseShowsItsMessageBeforeWaitingAndLiftsTheBlock) {
    player.BlockInputCount = 2;
    EXPECT_EQ("t ", Run("(pause \"[RET]\" \"go on\")"));
    EXPECT_EQ("block off|box go on -> ok|block on", Joined(Trace()));
    EXPECT_EQ("nil ", Run("(pause \"[FOO]\" \"never shown\")"));
    EXPECT_EQ("block off|block on", Joined(Trace()));
    EXPECT_EQ("line  1：( pause ) 引数の属性が不正です：1 ", ErrorOf("(pause 1)"));
    EXPECT_EQ("line  1：( pause ) 引数の数が不正です：nil ", ErrorOf("(pause)"));
}

}  // namespace
}  // namespace automation_test
