// The player's portable pieces on a dry-run desktop: an interpreter with every built-in, the
// player state, and a main window that writes what is done to it into the same trace.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BlockCountdownProbe.h"
#include "DesktopBuiltins.h"
#include "DryRunHost.h"
#include "InertPlayerWindow.h"
#include "Interpreter.h"
#include "PlayerState.h"
#include "Shutdown.h"

namespace player_test {

class TracedWindow : public automation::InertPlayerWindow, public player::ShutdownWindow {
  public:
    explicit TracedWindow(host::DryRunHost& host) : host_(host) {}

    void FreeMenuItems() override { host_.TraceLine("window: menu items freed"); }
    void RemoveTrayIcon() override { host_.TraceLine("window: tray icon removed"); }
    void ProcessPendingMessages() override { host_.TraceLine("window: messages processed"); }

    automation::MenuFormState& menuForm = MenuForm();

  private:
    host::DryRunHost& host_;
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
