// The player's main window: a borderless 70 x 16 menu bar at the pointer while idle, with the
// grid, status panel, dialogs and the "&Tolvex" menu that the macro menu and the input form use.
// It owns the interpreter, runs the start-up script on its first paint, watches the break key,
// counts an input block down, carries the tray icon and runs the shutdown.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DesktopBuiltins.h"
#include "Dialogs.h"
#include "Form.h"
#include "FormEditing.h"
#include "FormGridSource.h"
#include "IconFile.h"
#include "Interpreter.h"
#include "Menu.h"
#include "Panel.h"
#include "PlayerHotkeys.h"
#include "PlayerState.h"
#include "PlayerWindow.h"
#include "PopupMenu.h"
#include "Shutdown.h"
#include "StringGrid.h"
#include "Timer.h"
#include "TrayIcon.h"
#include "Win32Host.h"

namespace player {

class TForm_SG : public gui::Form, public automation::PlayerWindow, private ShutdownWindow {
  public:
    // params: the command line's parameters after the program's name.
    TForm_SG(host::Win32Host& host, session::PlayerState& player, std::vector<std::string> params);
    ~TForm_SG() override;

    lisp::Interpreter& Lisp() { return *lisp_; }

    // Runs an evaluation started by an event: an escaping error is shown in the error box,
    // `halt` ends the player. When the last one ends, a reload asked for meanwhile runs, or
    // else the hotkeys of *hotkeys* are registered.
    void RunEvaluation(const std::function<void()>& evaluation);
    // A command line handed over by a second player of this folder: "-LISP" shows the console,
    // anything else starts the player's script again as that command line says.
    void StartAgain(std::vector<std::string> params);
    // The menu's items and actions go: the interpreter they belong to starts afresh.
    void ForgetMenu();
    // True while an evaluation runs, a waiting one included (open-form, open-menu, a box).
    bool Evaluating() const { return evaluations_ > 0; }
    // Every way of ending comes here: the shutdown runs and the process ends with exitCode.
    void EndPlayer(int exitCode);
    // Keeps this window's task-bar button hidden when the settings ask for it.
    void KeepOffTaskbar(HWND window) const;

    // Set by the program: shows the console (the "-LISP" switch) and ends it (its geometry
    // written) at the end.
    std::function<void()> showConsole;
    std::function<void()> endConsole;

    // automation::PlayerWindow
    bool HasMainWindow() const override { return true; }
    int Top() const override { return bounds().top; }
    int Left() const override { return bounds().left; }
    void SetTop(int top) override;
    void SetLeft(int left) override;
    void FormMinimize(bool minimize) override;
    void StayOnTop(bool onTop) override;
    void AppliProcess() override;
    void SetMenuItems(const std::vector<std::string>& captions) override;
    // Foreground too: a script that drove another program leaves that one in front, and the
    // menu's keystroke would go there.
    void ActivateMainWindow() override;
    bool MainWindowInFront() const override { return GetForegroundWindow() == handle(); }
    void WaitForMessages() override;
    automation::FormGrid& Grid() override { return grid_; }
    void GridChanged() override;
    automation::MenuFormState& MenuForm() override { return menuForm_; }
    void EnableBreakTimer(bool enable) override { Timer1.setEnabled(enable); }
    void MakeTrayIcon(bool add) override;
    void ShowForm(const automation::FormLook& look) override;
    // Repainted only when the text changes: the form's wait sets it on every pass.
    void SetStatusText(const std::string& text) override;
    void CloseForm() override;
    std::optional<std::string> OpenFileDialog(
        const automation::OpenDialogRequest& request) override;

    void FormStayOnTop(bool onTop) { setStayOnTop(onTop); }
    void FormBorderSingle(bool single);

  private:
    void FormCreate();
    void FormPaint();
    void FormDestroy();
    void Timer1Timer();
    void Timer2Timer();
    bool WndProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void StartFromCommandLine();
    void AfterEvaluations();
    void Reload();
    void RunIdleAction(const std::function<void()>& action);
    void RunHotkeyAction(std::size_t position, const std::string& text);
    void TrayIconRightClick();
    void ShowMenuAtPointer();
    std::string EditorProgram();
    void EditStartupScript();
    void AskToEnd();
    void MainMenuClick(int index);
    void StringGrid1KeyDown(WORD& key, gui::KeyShift shift);
    void FindDialog1Find();
    void PasteFromClipboard();
    automation::FormEdit FormEditOf();
    bool IsOwnClick(UINT message);

    // ShutdownWindow
    void FreeMenuItems() override { ForgetMenu(); }
    void RemoveTrayIcon() override { MakeTrayIcon(false); }
    void ProcessPendingMessages() override;

    host::Win32Host& host_;
    session::PlayerState& player_;
    std::vector<std::string> params_;
    bool shutDown_ = false;
    bool ending_ = false;
    // The start-up script runs on the first paint only.
    bool firstPaintDone_ = false;
    // Evaluations on the stack (a menu action runs inside a waiting open-form): the player idles
    // at 0, and only then do hotkeys run.
    int evaluations_ = 0;
    // A reload asked for while an evaluation runs: the next wait ends it, then the reload runs.
    bool reloadPending_ = false;
    // Where activate-window clicks this window to win the foreground; the click is let through
    // to activate the window but must not open the menu it lands on.
    std::vector<POINT> ownClicks_;

    automation::FormGrid grid_;
    FormGridSource gridSource_{grid_};
    automation::MenuFormState menuForm_;
    std::string lastFindText_;  // the find text of the last completed search
    std::string statusText_;
    gui::Font gridFont_;
    gui::Font panelFont_;
    gui::StringGrid StringGrid1;
    gui::FileDialog OpenDialog1;
    gui::MainMenu MainMenu1;
    gui::MenuItem& Tolvex1;
    gui::FindDialog FindDialog1;
    gui::Panel Panel1;
    gui::Timer Timer1;
    gui::Timer Timer2;
    IconFile icon_;
    gui::TrayIcon trayIcon_;
    gui::PopupMenu trayMenu_;
    PlayerHotkeys hotkeys_;

    automation::DesktopBuiltins builtins_;
    std::unique_ptr<lisp::Interpreter> lisp_;
};

}  // namespace player
