// The player's own main window as the automation built-ins see it: the second seam besides
// host::Host. Tolvex implements it with its real window; a program without a main window (vesk)
// implements it headless and answers HasMainWindow() with false.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "FormGrid.h"
#include "MenuFormState.h"

namespace automation {

// How open-form shows the window: caption, z-order, outer bounds, grid columns and font.
struct FormLook {
    std::string title;
    bool stayOnTop = false;
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
    int labelWidth = 0;
    int valueWidth = 0;
    std::string fontName;
    int fontSize = 0;
};

// What file-opendialog asks of the open dialog; an unset part keeps the dialog's last one.
struct OpenDialogRequest {
    std::optional<std::string> initialDir;
    std::optional<std::string> filter;
};

class PlayerWindow {
  public:
    virtual ~PlayerWindow() = default;

    // False when the program has no main window: set-position and minimize then fail with a
    // report naming the function, and activate-window skips the click on its own window.
    virtual bool HasMainWindow() const = 0;

    // The main window's outer position in screen pixels.
    virtual int Top() const = 0;
    virtual int Left() const = 0;
    virtual void SetTop(int top) = 0;
    virtual void SetLeft(int left) = 0;

    // Minimises the application (true) or restores it (false).
    virtual void FormMinimize(bool minimize) = 0;
    // Stay-on-top form style (true) or the normal one (false).
    virtual void StayOnTop(bool onTop) = 0;
    // Processes the player's pending window messages.
    virtual void AppliProcess() = 0;

    // --- the macro menu and the input form ---
    // Replaces the sub-items of the "&Tolvex" menu.
    virtual void SetMenuItems(const std::vector<std::string>& captions) = 0;
    // Makes the main window the active window.
    virtual void ActivateMainWindow() = 0;
    // True when the main window is the foreground window.
    virtual bool MainWindowInFront() const = 0;
    // One pass of a wait: pending messages, then a wait for the next one bounded by a few
    // milliseconds, so that a waiting menu or form takes no processor time of its own.
    virtual void WaitForMessages() = 0;
    // The grid model the cell built-ins and the form's keys work on; GridChanged shows it.
    virtual FormGrid& Grid() = 0;
    virtual void GridChanged() = 0;
    // The menu's actions and choice and the form's history, kept with the window.
    virtual MenuFormState& MenuForm() = 0;
    // The break-key timer (Timer1).
    virtual void EnableBreakTimer(bool enable) = 0;
    virtual void MakeTrayIcon(bool add) = 0;
    // Turns the window into the form, with a single border.
    virtual void ShowForm(const FormLook& look) = 0;
    // The status panel's text while the form waits.
    virtual void SetStatusText(const std::string& text) = 0;
    // Back to the idle menu window: no border, 70 x 16, normal z-order.
    virtual void CloseForm() = 0;
    // The modal open dialog: the chosen file's full path, nothing when cancelled.
    virtual std::optional<std::string> OpenFileDialog(const OpenDialogRequest& request) = 0;
};

}  // namespace automation
