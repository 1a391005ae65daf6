// message, input-box, select-directory, the input block, beep, sleep, quit and __version on
// the dry-run desktop: answers come from the replies, actions show in the trace.
#include "SystemFixture.h"

namespace system_test {
namespace {

using Lines = std::vector<std::string>;

// --- message ---

struct MessageCase {
    const char* script;
    std::vector<std::string> replies;
    const char* answer;
    host::BoxButtons buttons;
    bool systemModal;
};

void PrintTo(const MessageCase& c, std::ostream* out) {
    *out << c.script;
}

class MessageTest : public SystemFixture, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(MessageTest, ShowsTheBoxAndNamesTheButton) {
    const MessageCase& c = GetParam();
    Start(c.replies);
    EXPECT_EQ(Run(c.script), Printed(c.answer));
    ASSERT_EQ(Host().boxes.size(), 1u);
    const host::MessageBoxRequest& box = Host().boxes[0];
    EXPECT_EQ(box.text, "本文");
    EXPECT_EQ(box.caption, "Vesk Lisp V0.60");
    EXPECT_EQ(box.buttons, c.buttons);
    EXPECT_EQ(box.icon, host::BoxIcon::None);
    EXPECT_EQ(box.systemModal, c.systemModal);
    EXPECT_EQ(box.setForeground, !c.systemModal);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MessageTest,
    ::testing::Values(
        MessageCase{
            "(message \"本文\")", {"cancel"}, "cancel", host::BoxButtons::YesNoCancel, false},
        MessageCase{"(message \"本文\")", {"no"}, "no", host::BoxButtons::YesNoCancel, false},
        MessageCase{"(message \"本文\" nil)", {"yes"}, "yes", host::BoxButtons::YesNoCancel, false},
        MessageCase{"(message \"本文\" \"OK\")", {"ok"}, "yes", host::BoxButtons::Ok, false},
        MessageCase{"(message \"本文\" \"ok\")", {}, "yes", host::BoxButtons::Ok, false},
        MessageCase{"(message \"本文\" \"YesNo\")", {"no"}, "no", host::BoxButtons::YesNo, false},
        MessageCase{"(message \"本文\" \"yesno\")", {"yes"}, "yes", host::BoxButtons::YesNo, false},
        MessageCase{"(message \"本文\" \"other\")",
                    {"cancel"},
                    "cancel",
                    host::BoxButtons::YesNoCancel,
                    false},
        MessageCase{"(message \"本文\" \"ok\" t)", {}, "yes", host::BoxButtons::Ok, true},
        MessageCase{"(message \"本文\" \"ok\" nil)", {}, "yes", host::BoxButtons::Ok, false},
        MessageCase{"(message \"本文\" \"ok\" (undefined-function))",
                    {},
                    "yes",
                    host::BoxButtons::Ok,
                    true}));

TEST_F(SystemFixture, MessageChecksItsArgumentsBeforeShowingAnything) {
    EXPECT_EQ(ErrorOf("(message)"), ArgumentError("message", "引数の数が不正です", "nil"));
    EXPECT_EQ(ErrorOf("(message 1)"), ArgumentError("message", "引数の属性が不正です", "1"));
    EXPECT_EQ(ErrorOf("(message \"a\" 2)"), ArgumentError("message", "引数の属性が不正です", "2"));
    EXPECT_EQ(ErrorOf("(message \"a\" \"ok\" t 4)"),
              ArgumentError("message", "引数の数が不正です", "(\"a\" \"ok\" t 4)"));
    EXPECT_TRUE(Host().boxes.empty());
}

// --- input-box, select-directory ---

TEST_F(SystemFixture, InputBoxGivesTheTextOrTheDefault) {
    Start({"入力"});
    EXPECT_EQ(Run("(input-box \"題\" \"問\" \"既定\")"), Printed("入力"));
    EXPECT_EQ(Host().inputCaptions, Lines{"題"});
    EXPECT_EQ(TraceLines(), Lines{"input 問 -> ok 入力"});
    Start({});
    EXPECT_EQ(Run("(input-box \"題\" \"問\" \"既定\")"), Printed("既定"));
    EXPECT_EQ(ErrorOf("(input-box \"題\" \"問\")"),
              ArgumentError("input-box", "引数の数が不正です", "(\"題\" \"問\")"));
    EXPECT_EQ(ErrorOf("(input-box \"題\" \"問\" nil)"),
              ArgumentError("input-box", "引数の属性が不正です", "nil"));
}

struct FolderCase {
    const char* script;
    std::vector<std::string> replies;
    const char* printed;
    const char* trace;
};

void PrintTo(const FolderCase& c, std::ostream* out) {
    *out << c.script;
}

class SelectDirectoryTest : public SystemFixture,
                            public ::testing::WithParamInterface<FolderCase> {};

TEST_P(SelectDirectoryTest, GivesTheChosenFolderWithABackslash) {
    const FolderCase& c = GetParam();
    Start(c.replies);
    EXPECT_EQ(Run(c.script), c.printed);
    EXPECT_EQ(TraceLines(), Lines{c.trace});
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SelectDirectoryTest,
    ::testing::Values(
        FolderCase{"(select-directory)", {"C:\\data"}, "\"C:\\data\\\" ", "folder  -> ok C:\\data"},
        FolderCase{"(select-directory)", {"C:\\"}, "\"C:\\\" ", "folder  -> ok C:\\"},
        FolderCase{"(select-directory)", {"C:\\表"}, "\"C:\\表\\\" ", "folder  -> ok C:\\表"},
        FolderCase{"(select-directory)", {}, "nil ", "folder  -> cancel"},
        FolderCase{"(select-directory \"C:\\\\x\" (undefined-function))",
                   {},
                   "nil ",
                   "folder C:\\x\\ -> cancel"},
        FolderCase{
            "(select-directory \"C:\\\\x\\\\\")", {}, "nil ", "folder C:\\x\\\\ -> cancel"}));

// --- the input block around dialogs ---

class InputBlockTest : public SystemFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(InputBlockTest, IsLiftedWhileTheDialogIsUp) {
    player.BlockInputCount = 5;
    countdown.running = true;
    Run(GetParam());
    const Lines trace = TraceLines();
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace.front(), "block off");
    EXPECT_EQ(trace.back(), "block on");
    EXPECT_EQ(Host().timerDuringDialog, std::vector<bool>{false});
    EXPECT_TRUE(countdown.running);
    EXPECT_EQ(player.BlockInputCount, 5);
}

TEST_P(InputBlockTest, IsLeftAloneWhenNothingIsBlocked) {
    Run(GetParam());
    EXPECT_EQ(TraceLines().size(), 1u);
    EXPECT_FALSE(countdown.running);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, InputBlockTest,
                         ::testing::Values("(message \"m\")", "(input-box \"c\" \"p\" \"d\")",
                                           "(select-directory)"));

// --- blockinput ---

struct BlockCase {
    const char* script;
    int count;
    const char* trace;
};

void PrintTo(const BlockCase& c, std::ostream* out) {
    *out << c.script;
}

class BlockinputTest : public SystemFixture, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockinputTest, SetsTheCountTheBlockAndTheCountdown) {
    const BlockCase& c = GetParam();
    player.BlockInputCount = 7;
    countdown.running = true;
    EXPECT_EQ(Run(c.script), "t ");
    EXPECT_EQ(player.BlockInputCount, c.count);
    EXPECT_EQ(countdown.running, c.count != 0);
    EXPECT_EQ(TraceLines(), Lines{c.trace});
}

INSTANTIATE_TEST_SUITE_P(Counts, BlockinputTest,
                         ::testing::Values(BlockCase{"(blockinput)", 10, "block on"},
                                           BlockCase{"(blockinput nil)", 10, "block on"},
                                           BlockCase{"(blockinput 3)", 3, "block on"},
                                           BlockCase{"(blockinput -5)", 10, "block on"},
                                           BlockCase{"(blockinput 0)", 0, "block off"}));

// --- beep, sleep ---

TEST_F(SystemFixture, BeepKeepsTheFrequencyInRange) {
    const std::pair<const char*, const char*> cases[] = {
        {"(beep)", "beep 2000 1000"},        {"(beep 440)", "beep 440 1000"},
        {"(beep 10)", "beep 37 1000"},       {"(beep 40000)", "beep 32767 1000"},
        {"(beep nil 500)", "beep 2000 500"}, {"(beep 440 -1)", "beep 440 0"},
    };
    for (const auto& [script, trace] : cases) {
        EXPECT_EQ(Run(script), "t ") << script;
        EXPECT_EQ(TraceLines(), Lines{trace}) << script;
    }
    EXPECT_EQ(ErrorOf("(beep 1 2 3)"), ArgumentError("beep", "引数の数が不正です", "(1 2 3)"));
    EXPECT_EQ(ErrorOf("(beep \"a\")"), ArgumentError("beep", "引数の属性が不正です", "\"a\""));
}

TEST_F(SystemFixture, SleepWaitsTheFirstArgument) {
    const std::pair<const char*, const char*> cases[] = {
        {"(sleep)", "sleep 1000"},
        {"(sleep nil)", "sleep 1000"},
        {"(sleep 50 (undefined-function) 3)", "sleep 50"},
        {"(sleep -5)", "sleep 0"},
    };
    for (const auto& [script, trace] : cases) {
        EXPECT_EQ(Run(script), "t ") << script;
        EXPECT_EQ(TraceLines(), Lines{trace}) << script;
    }
    EXPECT_EQ(ErrorOf("(sleep \"a\")"), ArgumentError("sleep", "引数の属性が不正です", "\"a\""));
}

// --- quit, __version ---

TEST_F(SystemFixture, QuitEndsTheScript) {
    EXPECT_EQ(Run("(setq a 1)\n(quit 1 (undefined-function))\n(setq a 2)\na"),
              Run("(setq a 1)\n(quit)"));
    EXPECT_EQ(Run("(setq a 1)\n(load-string \"(quit)\")\n(setq a 2)\na"), "2 ");
}

TEST_F(SystemFixture, VersionIsTheBannerAndACreditLine) {
    EXPECT_EQ(Run("(__version 1 (undefined-function))"),
              Printed("Vesk Lisp V0.60  Copyright (C) the Tolvex developers"));
}

TEST_F(SystemFixture, CapitalisedNamesDoNothing) {
    EXPECT_EQ(Run("(BEEP)\n(MESSAGE \"x\")\n(FILE-EXIST-P \"x\")"), "t ");
    EXPECT_TRUE(TraceLines().empty());
}

}  // namespace
}  // namespace system_test
