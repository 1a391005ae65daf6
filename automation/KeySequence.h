// Key texts: "[RET]", "[Shift++]" … "[Shift--]", "[CODE-65]" and plain characters, turned into
// synthetic key and mouse-button events.
#pragma once

#include <string>

#include "Desktop.h"
#include "Host.h"

namespace automation {

// One key event: extended keys carry the flag and the scan code MapVirtualKeyA gives them.
void SendKeyEvent(host::Host& host, int code, bool up);

// Sends a key text (upper-cased first); an unknown bracketed name is reported in a message box
// and skipped. An empty text sends nothing.
void SendKeySequence(Desktop& desktop, const std::string& text);

// The key code of a text naming one key ("[F12]", "a"); negative for a bracketed name that is
// not a key name and for the empty text.
int SingleKeyCode(host::Host& host, const std::string& text);

}  // namespace automation
