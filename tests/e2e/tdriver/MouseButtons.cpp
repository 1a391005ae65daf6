#include "MouseButtons.h"

#include <windows.h>

#include <stdexcept>

namespace tdriver {
namespace {

// Under Wine the pointer needs 30 ms to settle before the button moves.
constexpr DWORD kSettleMs = 30;

}  // namespace

void RunMouseDown(const Args& args) {
    args.ExpectPositionals(2, 2);
    const int x = ParseInt(args.Positional(0, "X"), "X");
    const int y = ParseInt(args.Positional(1, "Y"), "Y");
    if (!SetCursorPos(x, y)) throw std::runtime_error("SetCursorPos failed");
    Sleep(kSettleMs);
    mouse_event(args.Flag("right") ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
}

void RunMouseUp(const Args& args) {
    args.ExpectPositionals(0, 0);
    mouse_event(args.Flag("right") ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    Sleep(kSettleMs);
}

}  // namespace tdriver
