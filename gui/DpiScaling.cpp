#include "DpiScaling.h"

#include <map>

#include "DpiScale.h"

namespace gui {
namespace {

BOOL CALLBACK CollectChild(HWND child, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
}

// The child's place in its parent's client area, scaled.
void ScaleChildBounds(HWND child, int toDpi, int fromDpi) {
    RECT rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    const int left = DpiScaled(rect.left, toDpi, fromDpi);
    const int top = DpiScaled(rect.top, toDpi, fromDpi);
    SetWindowPos(child, nullptr, left, top, DpiScaled(rect.right - rect.left, toDpi, fromDpi),
                 DpiScaled(rect.bottom - rect.top, toDpi, fromDpi), SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void DpiScaling::apply(HWND form, int fromDpi, int toDpi, const RECT& suggested) {
    std::vector<HWND> windows;
    EnumChildWindows(form, CollectChild, reinterpret_cast<LPARAM>(&windows));
    for (HWND child : windows) ScaleChildBounds(child, toDpi, fromDpi);
    windows.push_back(form);
    // Controls that shared a font share its scaled one.
    std::map<HFONT, HFONT> scaled;
    std::vector<Font> made;
    for (HWND window : windows) {
        const auto font = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
        if (!font) continue;
        auto found = scaled.find(font);
        if (found == scaled.end()) {
            made.push_back(Font::Scaled(font, toDpi, fromDpi));
            found = scaled.emplace(font, made.back().handle()).first;
        }
        SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(found->second), TRUE);
    }
    fonts_ = std::move(made);
    SetWindowPos(form, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace gui
