// key, click and paste-string when the input they send could reach no window: an "Err:" box
// naming the reason, nothing sent, nil, and the script goes on.
#include "AutomationFixture.h"

namespace automation_test {
namespace {

// A desktop whose input goes nowhere for the given reason; "Admin" is in front.
class RefusingDesktop : public host::DryRunHost {
  public:
    RefusingDesktop(host::Trace trace, host::InputRefusal refusal)
        : DryRunHost(std::move(trace), {}, {{"Admin", {}}}), refusal_(refusal) {}
    host::InputRefusal WhyInputCannotArrive() override { return refusal_; }

  private:
    host::InputRefusal refusal_;
};

const std::string kLocked =
    "box Err:入力が届きません：ワークステーションがロックされています -> ok";
const std::string kHigher =
    "box Err:入力が届きません：前面のウィンドウ「Admin」は Tolvex より高い権限で動いています -> ok";

struct RefusalCase {
    host::InputRefusal refusal;
    std::string script;
    std::string trace;
};

class InputRefusalTest : public AutomationFixture,
                         public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(InputRefusalTest, ReportsTheReasonSendsNothingAndGoesOn) {
    Install(std::make_unique<RefusingDesktop>(NewTrace(), GetParam().refusal));
    player.BlockInputCount = 1;
    EXPECT_EQ("(nil 2 )  ", Run("(list " + GetParam().script + " (+ 1 1))")) << GetParam().script;
    EXPECT_EQ(GetParam().trace, Joined(Trace())) << GetParam().script;
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, InputRefusalTest,
    ::testing::Values(RefusalCase{host::InputRefusal::OtherDesktop, "(key \"abc\")", kLocked},
                      RefusalCase{host::InputRefusal::HigherIntegrity, "(key \"abc\")", kHigher},
                      RefusalCase{host::InputRefusal::OtherDesktop, "(click 10 20 \"l\")", kLocked},
                      RefusalCase{host::InputRefusal::HigherIntegrity, "(click 10 20 \"l\")",
                                  kHigher},
                      // the text stays on the clipboard, to be pasted by hand
                      RefusalCase{host::InputRefusal::OtherDesktop, "(paste-string \"表\")",
                                  "clipboard 表|" + kLocked},
                      RefusalCase{host::InputRefusal::HigherIntegrity,
                                  "(paste-string \"x\" \"mouse\")", "clipboard x|" + kHigher}));

// Arguments are still checked first, and nothing is asked when input can arrive.
TEST_F(AutomationFixture, InputThatCanArriveIsSentAsBefore) {
    Install(std::make_unique<RefusingDesktop>(NewTrace(), host::InputRefusal::None));
    EXPECT_EQ("t ", Run("(click 10 20 \"l\")"));
    EXPECT_EQ("move 10 20|mouse left down|mouse left up", Joined(Trace()));
    Install(std::make_unique<RefusingDesktop>(NewTrace(), host::InputRefusal::OtherDesktop));
    EXPECT_EQ("line  1：( click ) 引数の属性が不正です：\"x\" ", ErrorOf("(click \"x\" 1)"));
    EXPECT_EQ("", Joined(Trace()));
}

}  // namespace
}  // namespace automation_test
