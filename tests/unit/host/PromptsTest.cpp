// Prompts take their answers from the reply queue in order, with defaults when it runs dry.
#include "DryRunFixture.h"

namespace {

using host::BoxAnswer;
using host::BoxButtons;
using host::Prompt;

class PromptsTest : public DryRunFixture {
  protected:
    BoxAnswer Box(BoxButtons buttons) {
        host::MessageBoxRequest request;
        request.text = "q";
        request.buttons = buttons;
        return Host().ShowMessageBox(request);
    }
};

TEST_F(PromptsTest, MessageBoxAnswersItsFirstButtonWithoutReplies) {
    const struct {
        BoxButtons buttons;
        BoxAnswer answer;
        const char* line;
    } cases[] = {
        {BoxButtons::Ok, BoxAnswer::Ok, "box q -> ok"},
        {BoxButtons::OkCancel, BoxAnswer::Ok, "box q -> ok"},
        {BoxButtons::YesNo, BoxAnswer::Yes, "box q -> yes"},
        {BoxButtons::YesNoCancel, BoxAnswer::Yes, "box q -> yes"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Box(c.buttons), c.answer) << c.line;
        EXPECT_EQ(Lines(), std::vector<std::string>{c.line});
    }
}

TEST_F(PromptsTest, MessageBoxTakesRepliesInOrderAnyCase) {
    Start({"no", "CANCEL", "Yes", "ok", "cancel"});
    EXPECT_EQ(Box(BoxButtons::YesNoCancel), BoxAnswer::No);
    EXPECT_EQ(Box(BoxButtons::YesNoCancel), BoxAnswer::Cancel);
    EXPECT_EQ(Box(BoxButtons::YesNo), BoxAnswer::Yes);
    EXPECT_EQ(Box(BoxButtons::Ok), BoxAnswer::Ok);
    EXPECT_EQ(Box(BoxButtons::OkCancel), BoxAnswer::Cancel);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"box q -> no", "box q -> cancel", "box q -> yes",
                                                 "box q -> ok", "box q -> cancel"}));
}

TEST_F(PromptsTest, ReplyThatIsNotAButtonOfTheBoxStopsTheRun) {
    const struct {
        const char* reply;
        BoxButtons buttons;
        const char* message;
    } cases[] = {
        {"cancel", BoxButtons::YesNo,
         "--reply \"cancel\" does not answer a message box with the buttons yes/no"},
        {"yes", BoxButtons::Ok,
         "--reply \"yes\" does not answer a message box with the buttons ok"},
        {"3", BoxButtons::YesNoCancel,
         "--reply \"3\" does not answer a message box with the buttons yes/no/cancel"},
    };
    for (const auto& c : cases) {
        Start({c.reply});
        try {
            Box(c.buttons);
            ADD_FAILURE() << "no stop for " << c.reply;
        } catch (const host::DryRunStopped& stop) {
            EXPECT_STREQ(stop.what(), c.message);
        }
        EXPECT_TRUE(Lines().empty()) << c.reply;
    }
}

TEST_F(PromptsTest, InputBoxTakesTheReplyOrIsCancelled) {
    Start({"山田\r\n"});
    std::string text = "default";
    EXPECT_TRUE(Host().InputBox("cap", "お名前", text));
    EXPECT_EQ(text, "山田\r\n");
    text = "default";
    EXPECT_FALSE(Host().InputBox("cap", "お名前", text));
    EXPECT_EQ(text, "default");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"input お名前 -> ok 山田\\r\\n",
                                                 "input お名前 -> cancel"}));
}

TEST_F(PromptsTest, FolderBrowserTakesTheReplyOrIsCancelled) {
    Start({"c:\\data\\表"});
    std::string dir;
    EXPECT_TRUE(Host().SelectDirectory("cap", dir));
    EXPECT_EQ(dir, "c:\\data\\表");
    EXPECT_FALSE(Host().SelectDirectory("cap", dir));
    EXPECT_EQ(dir, "c:\\data\\表");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"folder  -> ok c:\\data\\表",
                                                 "folder c:\\data\\表 -> cancel"}));
}

TEST_F(PromptsTest, WaitsForAPersonReturnAtOnce) {
    Start({"[F1]"});
    EXPECT_EQ(Host().ScriptedAnswer(Prompt::ReadKey), std::optional<std::string>("[F1]"));
    EXPECT_EQ(Host().ScriptedAnswer(Prompt::ReadKey), std::optional<std::string>(""));
    EXPECT_EQ(Host().ScriptedAnswer(Prompt::Pause), std::optional<std::string>(""));
    EXPECT_TRUE(Lines().empty());
}

TEST_F(PromptsTest, PauseLeavesRepliesForLaterPrompts) {
    Start({"no"});
    Host().ScriptedAnswer(Prompt::Pause);
    EXPECT_EQ(Box(BoxButtons::YesNo), BoxAnswer::No);
}

TEST_F(PromptsTest, MenuTakesAReplyAndStopsTheRunWithoutOne) {
    Start({"2"});
    EXPECT_EQ(Host().ScriptedAnswer(Prompt::Menu), std::optional<std::string>("2"));
    EXPECT_THROW(Host().ScriptedAnswer(Prompt::Menu), host::DryRunStopped);
}

// One queue serves every kind of prompt, in the order the script reaches them.
TEST_F(PromptsTest, PromptsOfDifferentKindsShareTheQueue) {
    Start({"yes", "abc", "1"});
    EXPECT_EQ(Box(BoxButtons::YesNo), BoxAnswer::Yes);
    std::string text;
    EXPECT_TRUE(Host().InputBox("c", "p", text));
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(Host().ScriptedAnswer(Prompt::Menu), std::optional<std::string>("1"));
}

}  // namespace
