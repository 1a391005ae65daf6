// The real desktop: every action through the Win32 calls the player has always used (ANSI entry
// points, Shift-JIS texts).
#pragma once

#include <windows.h>

#include <memory>

#include "ClipboardOwner.h"
#include "Host.h"

namespace host {

class Win32Host : public Host {
  public:
    Win32Host() = default;
    ~Win32Host() override;
    Win32Host(const Win32Host&) = delete;
    Win32Host& operator=(const Win32Host&) = delete;

    // The player's main window: owner of the shell's windows and of our dialogs (none in vesk).
    void SetMainWindow(WindowId window) { mainWindow_ = reinterpret_cast<HWND>(window); }

    void SendKey(int vk, bool down, bool extended, int scanCode) override;
    bool IsKeyDown(int vk) override;
    bool WasKeyPressed(int vk) override;
    int ScanKey(char ch) override;
    int MapVirtualKeyCode(int code, int mapType) override;

    void SendMouseButton(MouseButton button, bool down) override;
    InputRefusal WhyInputCannotArrive() override;
    void MovePointer(int x, int y) override;
    Point PointerPosition() override;

    WindowId ForegroundWindow() override;
    bool SetForeground(WindowId window) override;
    void RestoreIfMinimized(WindowId window) override;
    bool TakesInput(WindowId window, int timeoutMs) override;
    void LetForegroundReadInput(int timeoutMs) override;
    bool WindowRect(WindowId window, Rect& rect) override;
    std::string WindowTitle(WindowId window) override;
    std::string ListedWindowTitle(WindowId window) override;
    std::vector<WindowId> TopLevelWindows() override;
    WindowId FindWindowByTitle(const std::string& title) override;
    WindowId WindowFromPoint(int x, int y) override;
    bool CaretScreenPosition(Point& caret) override;
    Point ScreenSize() override;

    bool SendChar(WindowId window, unsigned code, Delivery how) override;
    bool SendImeChar(WindowId window, unsigned code) override;
    bool SendPaste(WindowId window) override;
    WindowId FocusedWindow() override;

    bool SetClipboardText(const std::string& text) override;
    std::string ClipboardText() override;

    bool StartProcess(const ProcessRequest& request) override;
    bool ShellOpen(const std::string& file, bool wait) override;

    BoxAnswer ShowMessageBox(const MessageBoxRequest& request) override;
    bool InputBox(const std::string& caption, const std::string& prompt,
                  std::string& text) override;
    bool SelectDirectory(const std::string& caption, std::string& directory) override;
    std::optional<std::string> ScriptedAnswer(Prompt) override { return std::nullopt; }

    void Sleep(int ms) override;
    std::uint32_t Milliseconds() override;
    void Beep(int frequency, int durationMs) override;
    bool BlockInput(bool block) override;
    bool RegisterHotkey(const HotkeyRequest& request) override;
    void UnregisterHotkey(int id) override;
    void ProcessMessages() override;

  private:
    bool OpenClipboardForUs();

    HWND mainWindow_ = nullptr;
    std::unique_ptr<ClipboardOwner>
        clipboardOwner_;  // made on first use: SetClipboardData needs one
};

}  // namespace host
