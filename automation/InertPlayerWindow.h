// A player window that exists nowhere: its grid and menu state live in memory, nothing is shown
// and every request to the window is done at once. The programs and tests without a real main
// window build on it and override only what they do differently.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "FormGrid.h"
#include "MenuFormState.h"
#include "PlayerWindow.h"

namespace automation {

class InertPlayerWindow : public PlayerWindow {
  public:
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
    FormGrid& Grid() override { return grid_; }
    void GridChanged() override {}
    MenuFormState& MenuForm() override { return menuForm_; }
    void EnableBreakTimer(bool) override {}
    void MakeTrayIcon(bool) override {}
    void ShowForm(const FormLook&) override {}
    void SetStatusText(const std::string&) override {}
    void CloseForm() override {}
    // No dialog to show: it counts as cancelled.
    std::optional<std::string> OpenFileDialog(const OpenDialogRequest&) override {
        return std::nullopt;
    }

  private:
    FormGrid grid_;
    MenuFormState menuForm_;
};

}  // namespace automation
