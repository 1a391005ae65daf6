// The access key of a control's caption: the character after a single "&" ("&&" is an ampersand).
// Portable, so that it is tested natively.
#pragma once

#include <string>

namespace gui {

// The access key, upper-cased; '\0' when the caption has none. A Shift-JIS trail byte is never
// below 0x40, so "&" always stands for itself.
char MnemonicOf(const std::string& caption);

// True when key (as WM_SYSCHAR gives it, either case) is the caption's access key.
bool IsMnemonic(const std::string& caption, char key);

}  // namespace gui
