#include "TargetWindows.h"

namespace recorder {

TargetWindow TargetOf(HWND window) {
    TargetWindow target;
    const HWND top = window ? GetAncestor(window, GA_ROOT) : nullptr;
    if (!top) return target;
    DWORD process = 0;
    GetWindowThreadProcessId(top, &process);
    target.own = process == GetCurrentProcessId();
    // Another program's title is read without a message; ours would be asked of our window's
    // thread, which the hooks must never wait for.
    if (!target.own) {
        char title[256] = {};
        GetWindowTextA(top, title, sizeof title);
        target.title = title;
    }
    RECT outer{};
    GetWindowRect(top, &outer);
    target.topLeft = {outer.left, outer.top};
    return target;
}

TargetWindow WindowUnder(ScreenPoint at) {
    return TargetOf(WindowFromPoint({at.x, at.y}));
}

TargetWindow ForegroundTarget() {
    return TargetOf(GetForegroundWindow());
}

}  // namespace recorder
