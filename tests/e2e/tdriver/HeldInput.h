// Driver commands about the desktop's state after a program ended: keys and buttons still
// down, and whether a window has a task-bar button.
#pragma once

#include "Args.h"

namespace tdriver {

// held: the modifier keys and mouse buttons that are down now, or "none".
void RunHeld(const Args& args);
// taskbar TITLE: "button" when the window would have a task-bar button, otherwise "none".
void RunTaskbar(const Args& args);

}  // namespace tdriver
