// A form moved to a screen of another DPI, in one process: it is sent WM_DPICHANGED as Windows
// sends it (this Wine gives every screen one DPI and never does), and the form's bounds, an edit's
// bounds and font height and a grid's row height are printed before and after, one line each:
//   form L T W H / edit L T W H font F / grid row R
#include <windows.h>

#include <cstdio>

#include "Application.h"
#include "Form.h"
#include "StdControls.h"
#include "StringGrid.h"

namespace {

int FontHeight(HWND window) {
    LOGFONTA font = {};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfHeight;
}

void Print(const char* when, gui::Form& form, gui::Edit& edit, gui::StringGrid& grid) {
    const gui::Bounds f = form.bounds();
    const gui::Bounds e = edit.bounds();
    std::printf("%s: form %d %d %d %d / edit %d %d %d %d font %d / grid row %d\n", when, f.left,
                f.top, f.width, f.height, e.left, e.top, e.width, e.height,
                FontHeight(edit.handle()), grid.rowHeight(0));
}

}  // namespace

int main() {
    gui::Form form("dpi scaling", {100, 100, 300, 200},
                   gui::Font::FromHeight("ＭＳ Ｐゴシック", -12));
    gui::Edit edit(form, {10, 20, 120, 24}, 101);
    gui::StringGrid grid(form, {10, 60, 200, 100}, 102, 2, 3, 1, 0);
    grid.setDefaultRowHeight(24);
    form.onDpiChanged = [&grid](int fromDpi, int toDpi) { grid.scaleForDpi(fromDpi, toDpi); };
    form.show();
    gui::Application::ProcessMessages();
    Print("before", form, edit, grid);
    RECT suggested = {150, 150, 150 + 450, 150 + 300};
    SendMessageA(form.handle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));
    gui::Application::ProcessMessages();
    Print("after", form, edit, grid);
    std::fflush(stdout);
    gui::Application::EndProgram(0);
}
