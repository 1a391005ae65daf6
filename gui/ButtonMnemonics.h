// Alt+letter presses the button of a form whose caption has that access key, as in a dialog.
#pragma once

#include <windows.h>

namespace gui {

// For a WM_SYSCHAR message: clicks the enabled, visible button under msg's top-level window
// whose access key is the character; false (nothing done) when there is none.
bool ClickButtonByMnemonic(const MSG& msg);

}  // namespace gui
