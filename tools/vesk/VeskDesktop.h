// What vesk adds to the interpreter for the desktop: the automation built-ins on a player window
// that does not exist, and the player's shutdown release of held input on every way out.
#pragma once

#include "Automation.h"
#include "Builtins.h"
#include "DesktopBuiltins.h"
#include "Host.h"
#include "PlayerState.h"

namespace vesk {

// vesk has no main window: set-position and minimize report that, and activate-window skips the
// click on the player's own window.
class HeadlessPlayerWindow : public automation::PlayerWindow {
  public:
    explicit HeadlessPlayerWindow(host::Host& host) : host_(host) {}

    bool HasMainWindow() const override { return false; }
    // Never asked for: the built-ins check HasMainWindow() first.
    int Top() const override { return 0; }
    int Left() const override { return 0; }
    void SetTop(int) override {}
    void SetLeft(int) override {}
    void FormMinimize(bool) override {}
    void StayOnTop(bool) override {}
    void AppliProcess() override { host_.ProcessMessages(); }

    // The menu's items are not shown; a wait is a bounded number of passes (nobody can end it
    // otherwise), after which the run stops. The grid lives in memory.
    void SetMenuItems(const std::vector<std::string>& captions) override;
    void ActivateMainWindow() override {}
    bool MainWindowInFront() const override { return true; }
    void WaitForMessages() override;
    automation::FormGrid& Grid() override { return grid_; }
    void GridChanged() override {}
    automation::MenuFormState& MenuForm() override { return menuForm_; }
    void EnableBreakTimer(bool) override {}
    void MakeTrayIcon(bool) override {}
    void ShowForm(const automation::FormLook& look) override;
    void SetStatusText(const std::string&) override {}
    void CloseForm() override {}
    // The dry run's reply gives the path, an empty one cancels; a real desktop has no dialog
    // to show, so the dialog counts as cancelled.
    std::optional<std::string> OpenFileDialog(const automation::OpenDialogRequest&) override;

    // The passes an open-form or open-menu wait may take.
    static constexpr int kWaitPassLimit = 10000;

  private:
    host::Host& host_;
    automation::FormGrid grid_;
    automation::MenuFormState menuForm_;
    std::string waiting_;  // what the current wait is for
    int passes_ = 0;
};

class VeskDesktop {
  public:
    VeskDesktop(host::Host& host, session::PlayerState& player);
    // Releases input blocking, the mouse buttons and modifier keys and whatever else the script
    // pressed, as the player's shutdown does, so that a script that stopped half-way leaves
    // nothing pressed.
    ~VeskDesktop();
    VeskDesktop(const VeskDesktop&) = delete;
    VeskDesktop& operator=(const VeskDesktop&) = delete;

    // The standard built-in groups, the automation group and the player's names and hooks.
    lisp::Embedding Embedding();

  private:
    host::Host& host_;
    HeadlessPlayerWindow window_;
    automation::DesktopBuiltins builtins_;
};

}  // namespace vesk
