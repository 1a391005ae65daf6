// The windows that inputs go to, read from the system: on the hooks' thread as a press happens,
// and on the window's thread for a change found by a poll. None of these sends a message to
// another thread's window, so a hung program never holds up the hooks (and through them every
// key the user types).
#pragma once

#include <windows.h>

#include "InputChange.h"

namespace recorder {

// The top-level window that holds window; an empty one for none.
TargetWindow TargetOf(HWND window);
// The window a click at that screen point goes to.
TargetWindow WindowUnder(ScreenPoint at);
// The window that takes the keys.
TargetWindow ForegroundTarget();

}  // namespace recorder
