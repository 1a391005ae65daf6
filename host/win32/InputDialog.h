// Our modal input box: the caption as title, the prompt above an edit field holding the text,
// OK and Cancel buttons, in the Japanese UI font.
#pragma once

#include <windows.h>

#include <string>

namespace host {

// True with the entered text in text when confirmed; false (text untouched) when cancelled or
// when the dialog could not be shown.
bool RunInputDialog(HWND owner, const std::string& caption, const std::string& prompt,
                    std::string& text);

}  // namespace host
