// The keys a string grid and its editor keep from the dialog manager: all but Tab, which moves
// on to the next control.
#pragma once

#include <windows.h>

namespace gui {

inline LRESULT GridDialogCode(LPARAM lParam) {
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    const bool tab = msg && msg->message == WM_KEYDOWN && msg->wParam == VK_TAB;
    return DLGC_WANTARROWS | DLGC_WANTCHARS | (tab ? 0 : DLGC_WANTMESSAGE);
}

}  // namespace gui
