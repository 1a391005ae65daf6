// The player's shutdown, run once on every way of ending (break key, tray icon, the console's
// exit command, halt): nothing stays blocked or pressed and the tray icon goes.
#pragma once

#include "Host.h"
#include "Interpreter.h"
#include "MenuFormState.h"

namespace player {

// The steps that belong to the main window.
class ShutdownWindow {
  public:
    virtual ~ShutdownWindow() = default;
    virtual void FreeMenuItems() = 0;
    virtual void RemoveTrayIcon() = 0;
    virtual void ProcessPendingMessages() = 0;
};

// Input block released; key-ups (extended flag, mapped scan code) for the left and right mouse
// buttons, Ctrl, Shift and Alt in that order, then for anything else the script left pressed;
// menu items and history freed; interpreter cleaned up; tray icon removed; pending messages
// processed.
void Shutdown(host::Host& host, automation::MenuFormState& menuForm, lisp::Interpreter& lisp,
              ShutdownWindow& window);

}  // namespace player
