#include "Desktop.h"

#include "Automation.h"
#include "Interpreter.h"

namespace automation {
namespace {

const char kOtherDesktop[] = "Err:入力が届きません：ワークステーションがロックされています";
const char kHigherIntegrity[] = "Err:入力が届きません：前面のウィンドウ「";
const char kHigherIntegrityEnd[] = "」は Tolvex より高い権限で動いています";

}  // namespace

Desktop DesktopOf(lisp::BuiltinCall& call) {
    AutomationContext& context = call.Context<AutomationContext>();
    return Desktop{call.lisp.GetHost(), context.player, context.window, context.keyDisplayNames};
}

session::PlayerState& PlayerOf(lisp::BuiltinCall& call) {
    return call.Context<AutomationContext>().player;
}

void AfterActionPause(Desktop& desktop) {
    if (desktop.player.AutoSleepMs > 0) desktop.host.Sleep(desktop.player.AutoSleepMs);
}

void ShowPlayerMessage(Desktop& desktop, const std::string& text) {
    host::MessageBoxRequest request;
    request.text = text;
    request.caption = desktop.player.AppTitle;
    request.buttons = host::BoxButtons::Ok;
    request.setForeground = true;
    desktop.host.ShowMessageBox(request);
}

bool InputCanArrive(Desktop& desktop) {
    switch (desktop.host.WhyInputCannotArrive()) {
        case host::InputRefusal::None:
            return true;
        case host::InputRefusal::OtherDesktop:
            ShowPlayerMessage(desktop, kOtherDesktop);
            return false;
        case host::InputRefusal::HigherIntegrity:
            ShowPlayerMessage(desktop,
                              kHigherIntegrity +
                                  desktop.host.WindowTitle(desktop.host.ForegroundWindow()) +
                                  kHigherIntegrityEnd);
            return false;
    }
    return true;
}

host::Point CaretScreenPos(Desktop& desktop) {
    desktop.window.AppliProcess();
    host::Point caret;
    desktop.host.CaretScreenPosition(caret);
    return caret;
}

}  // namespace automation
