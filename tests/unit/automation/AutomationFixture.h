// An interpreter with the automation group on a dry-run desktop whose trace the test reads, and
// a player window that records what is done to it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Automation.h"
#include "DesktopBuiltins.h"
#include "BlockCountdownProbe.h"
#include "DryRunHost.h"
#include "Interpreter.h"
#include "LispRun.h"

namespace automation_test {

using test_support::ErrorCase;

// The player's main window, in memory; every call leaves a line in the log.
class RecordingWindow : public automation::PlayerWindow {
  public:
    bool exists = true;
    int top = 0;
    int left = 0;
    std::vector<std::string> log;

    bool HasMainWindow() const override { return exists; }
    int Top() const override { return top; }
    int Left() const override { return left; }
    void SetTop(int value) override;
    void SetLeft(int value) override;
    void FormMinimize(bool minimize) override;
    void StayOnTop(bool onTop) override;
    void AppliProcess() override { log.push_back("read messages"); }

    // Every wait pass runs onWait (a click, a key); a wait still going after 100 passes fails
    // the test.
    std::function<void()> onWait;
    std::vector<std::string> menuItems;
    automation::FormGrid grid;
    automation::MenuFormState menuForm;
    automation::FormLook look;
    std::string status;
    std::optional<std::string> chosenFile;
    automation::OpenDialogRequest dialog;

    void SetMenuItems(const std::vector<std::string>& captions) override;
    void ActivateMainWindow() override { log.push_back("activate"); }
    // The window is behind another program's for this many questions.
    mutable int behind = 0;
    bool MainWindowInFront() const override;
    void WaitForMessages() override;
    automation::FormGrid& Grid() override { return grid; }
    void GridChanged() override {}
    automation::MenuFormState& MenuForm() override { return menuForm; }
    void EnableBreakTimer(bool enable) override;
    void MakeTrayIcon(bool add) override { log.push_back(add ? "tray on" : "tray off"); }
    void ShowForm(const automation::FormLook& shown) override;
    void SetStatusText(const std::string& text) override { status = text; }
    void CloseForm() override { log.push_back("close form"); }
    std::optional<std::string> OpenFileDialog(const automation::OpenDialogRequest& request) override;

  private:
    int passes_ = 0;
};

class AutomationFixture : public ::testing::Test {
  protected:
    AutomationFixture() { Start({}); }

    // Rebuilds the desktop with these replies and windows (first = foreground).
    void Start(std::vector<std::string> replies, std::vector<host::WindowDecl> windows = {});
    // Rebuilds everything on this desktop (a test's own kind of dry-run host).
    void Install(std::unique_ptr<host::DryRunHost> host);
    // Where a test's own host writes its trace.
    host::Trace NewTrace();

    // Runs the text as the console does; gives the printed value.
    std::string Run(const std::string& text);
    // The report of the error the text raises ("" when none).
    std::string ErrorOf(const std::string& text);
    // The trace lines written since the last call.
    std::vector<std::string> Trace();

    lisp::Interpreter& Lisp() { return *lisp_; }

    RecordingWindow window;
    session::PlayerState player;
    test_support::BlockCountdownProbe countdown{player};
    std::unique_ptr<host::DryRunHost> desktop;

  private:
    std::ostringstream trace_;
    std::unique_ptr<automation::DesktopBuiltins> builtins_;
    std::unique_ptr<lisp::Interpreter> lisp_;
};

// Trace lines as a test writes them: one string, lines separated by "|".
std::string Joined(const std::vector<std::string>& lines);

}  // namespace automation_test
