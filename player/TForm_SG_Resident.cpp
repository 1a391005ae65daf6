// The main window as a resident player: reload, command lines handed over by a second player,
// actions started while it idles (hotkeys, menu clicks) and the tray icon's menu.
#include "AutomationRegistry.h"
#include "CommandLine.h"
#include "ErrorReport.h"
#include "Evaluations.h"
#include "Hotkeys.h"
#include "MacroMenu.h"
#include "TForm_SG.h"

namespace player {

void TForm_SG::StartAgain(std::vector<std::string> params) {
    if (ReadCommandLine(params, player_.ExeDir).console) {
        if (showConsole) showConsole();
        return;
    }
    params_ = std::move(params);
    Reload();
}

// A fresh interpreter, as at start-up; what the last script left pressed or blocked goes first.
void TForm_SG::Reload() {
    if (evaluations_ > 0) {
        reloadPending_ = true;
        return;
    }
    reloadPending_ = false;
    MendAfterError(host_, player_);
    hotkeys_.Clear();
    ForgetMenu();
    setText(player_.AppTitle);  // a form of the last script may have renamed the window
    StartFromCommandLine();
}

void TForm_SG::ForgetMenu() {
    Tolvex1.clear();
    menuForm_.MenuActions.clear();
    menuForm_.MenuItemCount = 0;
    DrawMenuBar(handle());
}

// An action started while the player idles lets go of what it pressed, as after an error.
void TForm_SG::RunIdleAction(const std::function<void()>& action) {
    RunEvaluation([this, &action] {
        action();
        host_.ReleasePressedInput();
    });
}

void TForm_SG::RunHotkeyAction(std::size_t position, const std::string& text) {
    if (evaluations_ > 0) return;
    RunIdleAction([this, position, &text] { automation::RunHotkeyAction(*lisp_, position, text); });
}

void TForm_SG::TrayIconRightClick() {
    trayMenu_.track(handle());
}

// The macro menu of *menu*, as show-menu drops it; not while a script runs or before one has.
void TForm_SG::ShowMenuAtPointer() {
    if (evaluations_ > 0 || lisp_->Symbols().Lookup("*menu*") == 0) return;
    RunEvaluation([this] { automation::ShowMacroMenu(*lisp_, builtins_.Context()); });
}

// *editor* of the running script, else the one the settings give.
std::string TForm_SG::EditorProgram() {
    lisp::Cell editor;
    lisp_->ReadGlobalVar("*editor*", editor);
    if (editor.carType == lisp::ctString) return editor.carText.str();
    return automation::EditorSetting(player_.settings);
}

void TForm_SG::EditStartupScript() {
    const StartRequest request = ReadCommandLine(params_, player_.ExeDir);
    const std::string script = request.console ? player_.ExeDir + "Tolvex.l" : request.script;
    host::ProcessRequest process;
    process.commandLine = EditorProgram() + " \"" + script + "\"";
    if (host_.StartProcess(process)) return;
    host::MessageBoxRequest box;
    box.text = "Err:エディタを起動できません：" + process.commandLine;
    box.caption = player_.AppTitle;
    host_.ShowMessageBox(box);
}

void TForm_SG::AskToEnd() {
    host::MessageBoxRequest box;
    box.text = "終了します。よろしいですか？";
    box.caption = player_.AppTitle;
    box.buttons = host::BoxButtons::YesNo;
    box.icon = host::BoxIcon::Question;
    if (host_.ShowMessageBox(box) == host::BoxAnswer::Yes) EndPlayer(0);
}

}  // namespace player
