#include "Desktop.h"

#include "Automation.h"
#include "Interpreter.h"

namespace automation {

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

host::Point CaretScreenPos(Desktop& desktop) {
    desktop.window.AppliProcess();
    host::Point caret;
    desktop.host.CaretScreenPosition(caret);
    return caret;
}

}  // namespace automation
