// paste-string, send and the clipboard.
#include "AutomationFixture.h"

namespace automation_test {
namespace {

const std::string kShiftInsert = "key 16 down ext|key 45 down ext|key 45 up ext|key 16 up ext";

struct TextCase {
    std::string script;
    std::string trace;
};

// A window under the pointer (0, 0) and the caret, which stands at its corner.
class TextInjectionTest : public AutomationFixture, public ::testing::WithParamInterface<TextCase> {
  protected:
    void SetUp() override { Start({}, {{"Target", {0, 0, 200, 100}}}); }
};

TEST_P(TextInjectionTest, PutsTheTextIntoTheWindow) {
    EXPECT_EQ("t ", Run(GetParam().script));
    EXPECT_EQ(GetParam().trace, Joined(Trace())) << GetParam().script;
}

INSTANTIATE_TEST_SUITE_P(
    Paste, TextInjectionTest,
    ::testing::Values(TextCase{"(paste-string \"abc\")", "clipboard abc|" + kShiftInsert},
                      TextCase{"(paste-string \"x\" \"mouse\")", "clipboard x|send WM_PASTE"},
                      TextCase{"(paste-string \"x\" \"Caret\")", "clipboard x|send WM_PASTE"},
                      TextCase{"(paste-string \"x\" \"[ctrl++]v[ctrl--]\")",
                               "clipboard x|key 17 down ext|key 86 down|key 86 up|key 17 up ext"},
                      TextCase{"(paste-string \"x\" \"\")", "clipboard x|" + kShiftInsert},
                      // the variable's option is used exactly as stored
                      TextCase{"(setq *paste-string-option* \"MOUSE\")\n(paste-string \"x\")",
                               "clipboard x|send WM_PASTE"},
                      TextCase{
                          "(setq *paste-string-option* \"mouse\")\n(paste-string \"x\")",
                          "clipboard x|key 77 down|key 77 up|key 79 down|key 79 up|key 85 down|"
                          "key 85 up|key 83 down|key 83 up|key 69 down|key 69 up"},
                      TextCase{"(setq *paste-string-option* 5)\n(paste-string \"x\")",
                               "clipboard x|" + kShiftInsert}));

INSTANTIATE_TEST_SUITE_P(
    Send, TextInjectionTest,
    ::testing::Values(
        TextCase{"(send \"ab\")", "send WM_CHAR 97|send WM_CHAR 98"},
        TextCase{"(send \"ab\" \"1\")", "send WM_CHAR 97|send WM_CHAR 98"},
        TextCase{"(send \"あい\")", "send WM_IME_CHAR 33440|send WM_IME_CHAR 33442"},
        TextCase{"(send \"aあ\" \"char\")", "send WM_CHAR 97|post WM_CHAR 160|send WM_CHAR 130"},
        TextCase{"(send \"aあ\" \"2\")", "send WM_IME_CHAR 97|send WM_IME_CHAR 33440"},
        TextCase{"(send \"a\" \"ImeChar\")", "send WM_IME_CHAR 97"},
        // half-width kana are single-byte characters
        TextCase{"(send \"ｱ\")", "send WM_CHAR 177"}, TextCase{"(send \"\")", ""},
        // from the variable, only the upper-case names select a mode; IMECHAR in any case
        TextCase{"(setq *send-option* \"char\")\n(send \"あ\")", "send WM_IME_CHAR 33440"},
        TextCase{"(setq *send-option* \"CHAR\")\n(send \"あ\")",
                 "post WM_CHAR 160|send WM_CHAR 130"},
        TextCase{"(setq *send-option* \"imechar\")\n(send \"a\")", "send WM_IME_CHAR 97"},
        // a local binding of the variable is the one read
        TextCase{"(defun f (*send-option*) (send \"あ\"))\n(f \"1\")",
                 "post WM_CHAR 160|send WM_CHAR 130"}));

INSTANTIATE_TEST_SUITE_P(Clipboard, TextInjectionTest,
                         ::testing::Values(TextCase{"(write-clipboard \"表示\")",
                                                    "clipboard 表示"}));

TEST_F(AutomationFixture, ClipboardRoundTrips) {
    EXPECT_EQ("\"\" ", Run("(read-clipboard)"));
    EXPECT_EQ("\"表示\" ", Run("(write-clipboard \"表示\")\n(read-clipboard)"));
    EXPECT_EQ("\"abc\" ", Run("(paste-string \"abc\")\n(read-clipboard 1 2)"));
}

TEST_F(AutomationFixture, PasteStringLiftsTheBlockAroundThePasteOnly) {
    player.BlockInputCount = 2;
    player.AutoSleepMs = 30;
    Run("(paste-string \"abc\")");
    EXPECT_EQ("clipboard abc|block off|" + kShiftInsert + "|block on", Joined(Trace()));
    Run("(send \"a\")");
    EXPECT_EQ("send WM_CHAR 97", Joined(Trace()));
}

// A desktop whose windows stop answering after `answered` messages.
class HangingHost : public host::DryRunHost {
  public:
    HangingHost(host::Trace trace, int answered)
        : DryRunHost(std::move(trace), {}, {}), answered_(answered) {}
    bool SendChar(host::WindowId window, unsigned code, host::Delivery how) override {
        return DryRunHost::SendChar(window, code, how) && Answers();
    }
    bool SendImeChar(host::WindowId window, unsigned code) override {
        return DryRunHost::SendImeChar(window, code) && Answers();
    }
    bool SendPaste(host::WindowId window) override {
        return DryRunHost::SendPaste(window) && Answers();
    }

  private:
    bool Answers() { return answered_-- > 0; }
    int answered_;
};

// A hung window is reported in a box; the rest of the text is not sent (each character would
// wait as long again) and the script goes on.
TEST_F(AutomationFixture, AWindowThatDoesNotAnswerIsReported) {
    const std::string box =
        "box Err:送り先のウィンドウが応答しません。送るのをやめて処理を続けます -> ok";
    const struct {
        int answered;
        std::string script;
        std::string trace;
    } cases[] = {
        {0, "(send \"abc\")", "send WM_CHAR 97|" + box},
        {1, "(send \"abc\")", "send WM_CHAR 97|send WM_CHAR 98|" + box},
        {0, "(send \"あい\")", "send WM_IME_CHAR 33440|" + box},
        {0, "(send \"あ\" \"char\")", "post WM_CHAR 160|send WM_CHAR 130|" + box},
        {0, "(paste-string \"x\" \"mouse\")", "clipboard x|send WM_PASTE|" + box},
        {5, "(send \"ab\")", "send WM_CHAR 97|send WM_CHAR 98"},
    };
    for (const auto& c : cases) {
        Install(std::make_unique<HangingHost>(NewTrace(), c.answered));
        EXPECT_EQ("1 ", Run(c.script + "\n1")) << c.script;
        EXPECT_EQ(c.trace, Joined(Trace())) << c.script;
    }
}

class TextArgumentTest : public AutomationFixture,
                         public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(TextArgumentTest, FailsBeforeTouchingTheClipboardOrAWindow) {
    EXPECT_EQ(GetParam().report, ErrorOf(GetParam().script));
    EXPECT_EQ("", Joined(Trace()));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, TextArgumentTest,
    ::testing::Values(
        ErrorCase{"(paste-string)", "line  1：( paste-string ) 引数の数が不正です：nil "},
        ErrorCase{"(paste-string \"a\" \"b\" \"c\")",
                  "line  1：( paste-string ) 引数の数が不正です：(\"a\" \"b\" \"c\" )   "},
        ErrorCase{"(paste-string 1)", "line  1：( paste-string ) 引数の属性が不正です：1 "},
        ErrorCase{"(paste-string \"a\" 1)", "line  1：( paste-string ) 引数の属性が不正です：1 "},
        ErrorCase{"(send)", "line  1：( send ) 引数の数が不正です：nil "},
        ErrorCase{"(send \"a\" nil)", "line  1：( send ) 引数の属性が不正です：nil "},
        ErrorCase{"(write-clipboard)", "line  1：( write-clipboard ) 引数の数が不正です：nil "},
        ErrorCase{"(write-clipboard 1)", "line  1：( write-clipboard ) 引数の属性が不正です：1 "}));

}  // namespace
}  // namespace automation_test
