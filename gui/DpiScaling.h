// What a form does when Windows moves it to a screen of another DPI (WM_DPICHANGED): the
// controls' places and sizes and every font scale by the ratio, and the form takes the bounds
// Windows suggests. Screen coordinates are physical pixels throughout, before and after.
#pragma once

#include <windows.h>

#include <vector>

#include "Font.h"

namespace gui {

class DpiScaling {
  public:
    // Scales form's descendants and their fonts (and the form's own font) from fromDpi to
    // toDpi, then moves the form to suggested (outer bounds on the screen).
    void apply(HWND form, int fromDpi, int toDpi, const RECT& suggested);

  private:
    // Made for the current DPI; the ones of the DPI before go once nothing uses them.
    std::vector<Font> fonts_;
};

}  // namespace gui
