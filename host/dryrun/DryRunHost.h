// The dry-run desktop: performs nothing, writes one trace line per action, and answers prompts
// from a reply queue. A 1024 x 768 screen, the pointer at (0, 0), an empty clipboard, all keys
// up, only the declared windows, the US keyboard layout and a clock that only sleeps and beeps
// advance.
//
// Trace lines (free texts have CR and LF written as \r and \n):
//   key VK down|up[ ext]          mouse left|right|middle down|up     move X Y
//   box TEXT -> yes|no|cancel|ok  input PROMPT -> ok TEXT|cancel      folder START -> ok DIR|cancel
//   clipboard TEXT                send WM_CHAR N    post WM_CHAR N    send WM_IME_CHAR N
//   send WM_PASTE                 exec CMDLINE      shell FILE        sleep MS
//   beep HZ MS                    block on|off                       hotkey TEXT
//   wait-window TITLE MS -> found|timeout
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "DryRunErrors.h"
#include "DryRunOptions.h"
#include "Host.h"
#include "Trace.h"

namespace host {

class DryRunHost : public Host {
  public:
    // Replies and titles are Shift-JIS; windows[0] is the foreground window.
    DryRunHost(Trace trace, std::vector<std::string> replies, std::vector<WindowDecl> windows);

    // Adds a line for an action the program performs itself (a headless menu, for one).
    void TraceLine(const std::string& line) { trace_.Line(line); }

    void SendKey(int vk, bool down, bool extended, int scanCode) override;
    bool IsKeyDown(int vk) override;
    bool WasKeyPressed(int vk) override;
    int ScanKey(char ch) override;
    int MapVirtualKeyCode(int code, int mapType) override;

    void SendMouseButton(MouseButton button, bool down) override;
    InputRefusal WhyInputCannotArrive() override { return InputRefusal::None; }
    void MovePointer(int x, int y) override;
    Point PointerPosition() override { return pointer_; }

    WindowId ForegroundWindow() override;
    bool SetForeground(WindowId window) override;
    // No declared window is minimised or busy.
    void RestoreIfMinimized(WindowId /*window*/) override {}
    void LetForegroundReadInput(int /*timeoutMs*/) override {}
    bool TakesInput(WindowId window, int /*timeoutMs*/) override {
        return Window(window) != nullptr;
    }
    bool WindowRect(WindowId window, Rect& rect) override;
    std::string WindowTitle(WindowId window) override;
    std::vector<WindowId> TopLevelWindows() override { return zOrder_; }
    WindowId FindWindowByTitle(const std::string& title) override;
    // A declared window is there at once; otherwise the clock runs to the end of the wait.
    bool WaitForWindow(const std::string& title, int timeoutMs,
                       const std::function<void()>& betweenLooks) override;
    WindowId WindowFromPoint(int x, int y) override;
    bool CaretScreenPosition(Point& caret) override;
    Point ScreenSize() override { return Point{kScreenWidth, kScreenHeight}; }

    bool SendChar(WindowId window, unsigned code, Delivery how) override;
    bool SendImeChar(WindowId window, unsigned code) override;
    bool SendPaste(WindowId window) override;
    WindowId FocusedWindow() override { return ForegroundWindow(); }

    bool SetClipboardText(const std::string& text) override;
    std::string ClipboardText() override { return clipboard_; }

    bool StartProcess(const ProcessRequest& request) override;
    bool ShellOpen(const std::string& file, bool wait) override;

    BoxAnswer ShowMessageBox(const MessageBoxRequest& request) override;
    bool InputBox(const std::string& caption, const std::string& prompt,
                  std::string& text) override;
    bool SelectDirectory(const std::string& caption, std::string& directory) override;
    std::optional<std::string> ScriptedAnswer(Prompt prompt) override;

    void Sleep(int ms) override;
    bool FlushRecord(int& error) override { return trace_.Flush(error); }
    std::uint32_t Milliseconds() override { return clock_; }
    void Beep(int frequency, int durationMs) override;
    bool BlockInput(bool block) override;
    // Traced; the dry-run desktop refuses none.
    bool RegisterHotkey(const HotkeyRequest& request) override;
    void UnregisterHotkey(int) override {}
    // Releases only what the script itself left blocked or pressed: the trace then shows the
    // releases that matter instead of the same six lines after every run.
    void ReleaseHeldInput() override;
    void ProcessMessages() override {}

    static constexpr int kScreenWidth = 1024;
    static constexpr int kScreenHeight = 768;

  private:
    struct KeyState {
        bool down = false;
        bool pressedSinceRead = false;
    };

    const WindowDecl* Window(WindowId window) const;
    void SetKeyState(int vk, bool down);
    std::optional<std::string> NextReply();
    void Advance(int ms);

    Trace trace_;
    std::deque<std::string> replies_;
    std::vector<WindowDecl> windows_;  // WindowId n is windows_[n - 1]
    std::vector<WindowId> zOrder_;     // front first; the front window is the foreground
    std::array<KeyState, 256> keys_{};
    int keysDown_ = 0;
    Point pointer_;
    std::string clipboard_;
    std::uint32_t clock_ = 0;
    bool inputBlocked_ = false;
};

}  // namespace host
