// Keyboard, mouse, processes and time of the dry-run desktop.
#include "DryRunHost.h"

#include <algorithm>
#include <utility>

#include "UsLayout.h"

namespace host {
namespace {

const char* ButtonName(MouseButton button) {
    switch (button) {
        case MouseButton::Left:
            return "left";
        case MouseButton::Right:
            return "right";
        case MouseButton::Middle:
            return "middle";
    }
    return "left";
}

}  // namespace

DryRunHost::DryRunHost(Trace trace, std::vector<std::string> replies,
                       std::vector<WindowDecl> windows)
    : trace_(std::move(trace)),
      replies_(replies.begin(), replies.end()),
      windows_(std::move(windows)) {
    for (WindowId id = 1; id <= windows_.size(); ++id) zOrder_.push_back(id);
    SetKeysMayBeDown(false);
}

void DryRunHost::SetKeyState(int vk, bool down) {
    if (vk < 0 || vk >= static_cast<int>(keys_.size())) return;
    if (keys_[vk].down != down) keysDown_ += down ? 1 : -1;
    keys_[vk].down = down;
    if (down) keys_[vk].pressedSinceRead = true;
    SetKeysMayBeDown(keysDown_ > 0);
}

void DryRunHost::SendKey(int vk, bool down, bool extended, int scanCode) {
    const InputAction action(*this);
    if (!action) return;
    trace_.Line("key " + std::to_string(vk) + (down ? " down" : " up") + (extended ? " ext" : ""));
    SetKeyState(vk, down);
    NoteKey(vk, down, extended, scanCode);
}

bool DryRunHost::IsKeyDown(int vk) {
    const auto lock = LockInput();
    return vk >= 0 && vk < static_cast<int>(keys_.size()) && keys_[vk].down;
}

bool DryRunHost::WasKeyPressed(int vk) {
    const auto lock = LockInput();
    if (vk < 0 || vk >= static_cast<int>(keys_.size())) return false;
    return std::exchange(keys_[vk].pressedSinceRead, false);
}

int DryRunHost::ScanKey(char ch) {
    return UsKeyScan(ch);
}

int DryRunHost::MapVirtualKeyCode(int code, int mapType) {
    return UsMapVirtualKey(code, mapType);
}

void DryRunHost::SendMouseButton(MouseButton button, bool down) {
    const InputAction action(*this);
    if (!action) return;
    trace_.Line(std::string("mouse ") + ButtonName(button) + (down ? " down" : " up"));
    SetKeyState(ButtonKeyCode(button), down);
    NoteButton(button, down);
}

// Like SetCursorPos, the pointer stays on the screen whatever was asked.
void DryRunHost::MovePointer(int x, int y) {
    trace_.Line("move " + std::to_string(x) + " " + std::to_string(y));
    pointer_ = Point{std::clamp(x, 0, kScreenWidth - 1), std::clamp(y, 0, kScreenHeight - 1)};
}

bool DryRunHost::StartProcess(const ProcessRequest& request) {
    trace_.Line("exec " + TraceText(request.commandLine));
    return true;
}

bool DryRunHost::ShellOpen(const std::string& file, bool /*wait*/) {
    trace_.Line("shell " + TraceText(file));
    return true;
}

void DryRunHost::Advance(int ms) {
    clock_ += static_cast<std::uint32_t>(std::max(ms, 0));
}

void DryRunHost::Sleep(int ms) {
    trace_.Line("sleep " + std::to_string(ms));
    Advance(ms);
}

void DryRunHost::Beep(int frequency, int durationMs) {
    trace_.Line("beep " + std::to_string(frequency) + " " + std::to_string(durationMs));
    Advance(durationMs);
}

bool DryRunHost::BlockInput(bool block) {
    const InputAction action(*this);
    if (!action) return false;
    trace_.Line(block ? "block on" : "block off");
    inputBlocked_ = block;
    return true;
}

bool DryRunHost::RegisterHotkey(const HotkeyRequest& request) {
    trace_.Line("hotkey " + TraceText(request.text));
    return true;
}

void DryRunHost::ReleaseHeldInput() {
    const auto lock = LockInput();
    if (inputBlocked_) BlockInput(false);
    for (int vk : kShutdownReleaseKeys) {
        if (IsKeyDown(vk)) SendKey(vk, false, true, MapVirtualKeyCode(vk, 0));
    }
}

}  // namespace host
