// The message loop shared by all forms of a program, with dialog-style keyboard navigation
// (Tab between controls, arrows within radio groups) and the modeless dialogs.
#pragma once

#include <windows.h>

namespace gui {
namespace Application {

// Runs the loop until the main form is gone; returns the exit code.
int Run();
// Handles every message already waiting, then returns.
void ProcessMessages();
// Ends the program at once, its windows still shown: they go with the process. Hiding a window
// first waits for the window manager to confirm it, which takes seconds under Wine without one,
// and the program would live on that long after its windows had gone.
[[noreturn]] void EndProgram(int exitCode);

// Bookkeeping of the windows whose keys go through the dialog manager.
void AddForm(HWND form);
void RemoveForm(HWND form);
void AddModeless(HWND dialog);
void RemoveModeless(HWND dialog);

}  // namespace Application
}  // namespace gui
