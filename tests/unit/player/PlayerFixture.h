// The player's portable pieces on a dry-run desktop: an interpreter with every built-in, the
// player state, and a main window that writes what is done to it into the same trace.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopBuiltins.h"
#include "BlockCountdownProbe.h"
#include "DryRunHost.h"
#include "Interpreter.h"
#include "PlayerState.h"
#include "Shutdown.h"

namespace player_test {

class TracedWindow : public automation::PlayerWindow, public player::ShutdownWindow {
  public:
    explicit TracedWindow(host::DryRunHost& host) : host_(host) {}

    bool HasMainWindow() const override { return true; }
    int Top() const override { return 0; }
    int Left() const override { return 0; }
    void SetTop(int) override {}
    void SetLeft(int) override {}
    void FormMinimize(bool) override {}
    void StayOnTop(bool) override {}
    void AppliProcess() override {}
    void SetMenuItems(const std::vector<std::string>&) override {}
    void ActivateMainWindow() override {}
    bool MainWindowInFront() const override { return true; }
    void WaitForMessages() override {}
    automation::FormGrid& Grid() override { return grid_; }
    void GridChanged() override {}
    automation::MenuFormState& MenuForm() override { return menuForm; }
    void EnableBreakTimer(bool) override {}
    void MakeTrayIcon(bool) override {}
    void ShowForm(const automation::FormLook&) override {}
    void SetStatusText(const std::string&) override {}
    void CloseForm() override {}
    std::optional<std::string> OpenFileDialog(const automation::OpenDialogRequest&) override {
        return std::nullopt;
    }

    void FreeMenuItems() override { host_.TraceLine("window: menu items freed"); }
    void RemoveTrayIcon() override { host_.TraceLine("window: tray icon removed"); }
    void ProcessPendingMessages() override { host_.TraceLine("window: messages processed"); }

    automation::MenuFormState menuForm;

  private:
    host::DryRunHost& host_;
    automation::FormGrid grid_;
};

class PlayerFixture : public ::testing::Test {
  protected:
    PlayerFixture() { Start({}); }

    // Rebuilds the desktop with these replies to its prompts.
    void Start(std::vector<std::string> replies);

    // The trace lines written since the last call.
    std::vector<std::string> Lines();

    host::DryRunHost& Host() { return *host_; }
    lisp::Interpreter& Lisp() { return *lisp_; }

    session::PlayerState player_;
    test_support::BlockCountdownProbe countdown_{player_};

  private:
    std::ostringstream trace_;
    std::unique_ptr<host::DryRunHost> host_;
    std::unique_ptr<TracedWindow> window_;
    std::unique_ptr<automation::DesktopBuiltins> builtins_;
    std::unique_ptr<lisp::Interpreter> lisp_;

  protected:
    TracedWindow& Window() { return *window_; }
};

}  // namespace player_test
