// Keyboard, mouse, time, sound, input blocking and the message pump.
#include "Win32Host.h"

#include <mmsystem.h>
#include <algorithm>

namespace host {
namespace {

DWORD ButtonFlag(MouseButton button, bool down) {
    switch (button) {
        case MouseButton::Left:
            return down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
        case MouseButton::Right:
            return down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
        case MouseButton::Middle:
            return down ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP;
    }
    return 0;
}

}  // namespace

void Win32Host::SendKey(int vk, bool down, bool extended, int scanCode) {
    const InputAction action(*this);
    if (!action) return;
    DWORD flags = down ? 0 : KEYEVENTF_KEYUP;
    if (extended) flags |= KEYEVENTF_EXTENDEDKEY;
    keybd_event(static_cast<BYTE>(vk), static_cast<BYTE>(scanCode), flags, 0);
    NoteKey(vk, down, extended, scanCode);
}

bool Win32Host::IsKeyDown(int vk) {
    return (GetAsyncKeyState(vk) & 0x8000) != 0;
}

bool Win32Host::WasKeyPressed(int vk) {
    return (GetAsyncKeyState(vk) & 1) != 0;
}

// Sign-extended so that "no key types it" stays -1.
int Win32Host::ScanKey(char ch) {
    return static_cast<SHORT>(VkKeyScanA(ch));
}

int Win32Host::MapVirtualKeyCode(int code, int mapType) {
    return static_cast<int>(MapVirtualKeyA(static_cast<UINT>(code), static_cast<UINT>(mapType)));
}

void Win32Host::SendMouseButton(MouseButton button, bool down) {
    const InputAction action(*this);
    if (!action) return;
    mouse_event(ButtonFlag(button, down), 0, 0, 0, 0);
    NoteButton(button, down);
}

void Win32Host::MovePointer(int x, int y) {
    SetCursorPos(x, y);
}

Point Win32Host::PointerPosition() {
    POINT pos{};
    GetCursorPos(&pos);
    return Point{pos.x, pos.y};
}

Point Win32Host::ScreenSize() {
    return Point{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

// A negative time waits nothing: passed on, it would become an almost endless DWORD wait.
void Win32Host::Sleep(int ms) {
    ::Sleep(static_cast<DWORD>(std::max(ms, 0)));
}

std::uint32_t Win32Host::Milliseconds() {
    return timeGetTime();
}

void Win32Host::Beep(int frequency, int durationMs) {
    ::Beep(static_cast<DWORD>(frequency), static_cast<DWORD>(std::max(durationMs, 0)));
}

bool Win32Host::BlockInput(bool block) {
    const InputAction action(*this);
    if (!action) return false;
    return ::BlockInput(block ? TRUE : FALSE) != 0;
}

// A WM_QUIT met here ends the pass and is posted again, so that the program's own loop sees it
// and ends: the rule of every pump that is not that loop.
void Win32Host::ProcessMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

}  // namespace host
