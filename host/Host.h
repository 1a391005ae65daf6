// The one seam between Tolvex and the operating system.
//
// Everything the interpreter, the built-ins and the programs ask of the desktop goes through this
// interface. host/win32/ performs it for real; host/dryrun/ performs nothing and writes one trace
// line per action. Texts are Shift-JIS bytes; coordinates are screen pixels.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "PressedInput.h"

namespace host {

// The run cannot go on: a wait that nobody at this desktop will ever end, or a reply that does
// not fit the prompt it reached (the dry-run desktop raises it; the built-ins may on its behalf).
// Programs end with exit status 3.
class DryRunStopped : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// An opaque window handle; 0 means no window.
using WindowId = std::uintptr_t;

struct Point {
    int x = 0;
    int y = 0;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

enum class MouseButton { Left, Right, Middle };

// The key code GetAsyncKeyState reports a mouse button under.
inline int ButtonKeyCode(MouseButton button) {
    switch (button) {
        case MouseButton::Left:
            return 1;
        case MouseButton::Right:
            return 2;
        case MouseButton::Middle:
            return 4;
    }
    return 1;
}

// Buttons and icon of a message box; the answer names the button pressed.
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class BoxIcon { None, Information, Warning, Error, Question };
enum class BoxAnswer { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
    std::string text;
    std::string caption;
    BoxButtons buttons = BoxButtons::Ok;
    BoxIcon icon = BoxIcon::None;
    bool systemModal = false;
    bool setForeground = true;
    // Key presses queued before the box shows are dropped, not handed to it: the break key
    // that raised the evaluator's question must not answer it, nor a later box.
    bool dropQueuedKeys = false;
};

// Why input sent now would reach no window.
enum class InputRefusal {
    None,
    OtherDesktop,     // the input desktop is not ours: the workstation is locked
    HigherIntegrity,  // the foreground window's program runs at a higher integrity level
};

// How a window message is delivered to another program's window.
enum class Delivery { Send, Post };

// Waits that only the person at the desktop can end; MenuClick is a click on a menu that is
// not waited for, answered only when a reply is left.
enum class Prompt { ReadKey, Pause, Menu, MenuClick, OpenFile };

// A system-wide hotkey: modifier bits (the values RegisterHotKey takes) and a virtual-key code;
// text is how the script wrote it.
constexpr unsigned kHotkeyAlt = 1;
constexpr unsigned kHotkeyCtrl = 2;
constexpr unsigned kHotkeyShift = 4;
constexpr unsigned kHotkeyWin = 8;

struct HotkeyRequest {
    int id = 0;
    unsigned modifiers = 0;
    int vk = 0;
    std::string text;
};

struct ProcessRequest {
    std::string commandLine;  // passed as is: the caller quotes what needs quoting
    bool wait = false;        // poll until the process ends
    int pollMs = 100;         // wait step while waiting
};

class Host {
  public:
    virtual ~Host() = default;

    // --- keyboard ---
    virtual void SendKey(int vk, bool down, bool extended, int scanCode) = 0;
    virtual bool IsKeyDown(int vk) = 0;  // asynchronous state, most significant bit
    // False only while IsKeyDown cannot answer true for any key: a caller polling a key on
    // every step (the interpreter's break key) may then skip the query. Hosts reading the
    // real keyboard leave it true.
    bool KeysMayBeDown() const { return keysMayBeDown_.load(std::memory_order_relaxed); }
    virtual bool WasKeyPressed(int vk) = 0;  // asynchronous state, least significant bit
    virtual int ScanKey(char ch) = 0;        // VkKeyScanA: low byte vk, high byte shift state
    // MapVirtualKeyA (named apart from the <windows.h> macro of that name).
    virtual int MapVirtualKeyCode(int code, int mapType) = 0;

    // --- mouse ---
    virtual void SendMouseButton(MouseButton button, bool down) = 0;
    // Asked before keys, clicks and pastes are sent: the system drops refused input silently.
    virtual InputRefusal WhyInputCannotArrive() = 0;
    virtual void MovePointer(int x, int y) = 0;
    virtual Point PointerPosition() = 0;

    // --- windows ---
    virtual WindowId ForegroundWindow() = 0;
    virtual bool SetForeground(WindowId window) = 0;
    // Restores the window when it is minimised.
    virtual void RestoreIfMinimized(WindowId window) = 0;
    // True once the window's thread has handled a message sent to it (after its program, when
    // starting, has become idle), within timeoutMs; false for a hung or missing window.
    virtual bool TakesInput(WindowId window, int timeoutMs) = 0;
    // Waits, at most timeoutMs, until the foreground window's program has read the input sent to
    // it so far: input still queued when another window comes forward goes to that window.
    virtual void LetForegroundReadInput(int timeoutMs) = 0;
    // Outer rectangle; false when the window does not exist.
    virtual bool WindowRect(WindowId window, Rect& rect) = 0;
    // The title as a 256-byte buffer holds it: at most 255 bytes; empty without one.
    virtual std::string WindowTitle(WindowId window) = 0;
    // The title as the window list reads it (GetWindowTextA with a maximum count of 255): at
    // most 254 bytes.
    virtual std::string ListedWindowTitle(WindowId window) {
        return WindowTitle(window).substr(0, kListedTitleBytes);
    }
    static constexpr std::size_t kListedTitleBytes = 254;
    // Visible, owner-less top-level windows in the system's z-order.
    virtual std::vector<WindowId> TopLevelWindows() = 0;
    virtual WindowId FindWindowByTitle(const std::string& title) = 0;
    // Waits until FindWindowByTitle finds the title or timeoutMs has passed: true when found.
    // Looks again every kWindowPollMs without handling this thread's messages (nothing the
    // script waits in can run meanwhile); betweenLooks runs before each pause (the break key).
    virtual bool WaitForWindow(const std::string& title, int timeoutMs,
                               const std::function<void()>& betweenLooks) {
        const std::uint32_t start = Milliseconds();
        for (;;) {
            if (FindWindowByTitle(title) != 0) return true;
            const std::int64_t left =
                std::int64_t{timeoutMs} - static_cast<std::uint32_t>(Milliseconds() - start);
            if (left <= 0) return false;
            betweenLooks();
            Sleep(static_cast<int>(left < kWindowPollMs ? left : kWindowPollMs));
        }
    }
    static constexpr int kWindowPollMs = 50;
    virtual WindowId WindowFromPoint(int x, int y) = 0;
    // Caret position of the foreground window in screen coordinates, through thread-input
    // attachment: the caret's client position plus the focus window's top-left corner. False when
    // the caret position could not be read (caret is then that corner alone).
    virtual bool CaretScreenPosition(Point& caret) = 0;
    virtual Point ScreenSize() = 0;

    // --- text into other windows ---
    // Each is false when the window did not answer within a few seconds (its program hangs);
    // a posted message is never waited for.
    virtual bool SendChar(WindowId window, unsigned code, Delivery how) = 0;  // WM_CHAR
    virtual bool SendImeChar(WindowId window, unsigned code) = 0;             // WM_IME_CHAR
    virtual bool SendPaste(WindowId window) = 0;                              // WM_PASTE
    // The window with the keyboard focus in the foreground window's thread (the target of send).
    virtual WindowId FocusedWindow() = 0;

    // --- clipboard ---
    virtual bool SetClipboardText(const std::string& text) = 0;
    virtual std::string ClipboardText() = 0;

    // --- processes ---
    // Starts a program; false when it cannot be started. With wait, returns when it has ended.
    virtual bool StartProcess(const ProcessRequest& request) = 0;
    // Opens a document or program through the shell's "open" verb.
    virtual bool ShellOpen(const std::string& file, bool wait) = 0;

    // --- dialogs ---
    virtual BoxAnswer ShowMessageBox(const MessageBoxRequest& request) = 0;
    // Modal input box; false when cancelled.
    virtual bool InputBox(const std::string& caption, const std::string& prompt,
                          std::string& text) = 0;
    // Folder browser starting at directory (none when empty); false when cancelled, otherwise
    // directory holds the chosen folder.
    virtual bool SelectDirectory(const std::string& caption, std::string& directory) = 0;
    // The scripted answer to a wait for the person at the desktop, when this host has one (the
    // dry run: the next reply or its default); nullopt means a real person is there, so the
    // caller waits for real. ReadKey: a key display text, empty for "nothing pressed"; Pause:
    // empty, the wait is over; Menu: the 0-based index as text; OpenFile: the chosen path,
    // empty when cancelled.
    virtual std::optional<std::string> ScriptedAnswer(Prompt prompt) = 0;

    // --- time, sound, input blocking, messages ---
    virtual void Sleep(int ms) = 0;                        // a negative time waits nothing
    virtual std::uint32_t Milliseconds() = 0;              // millisecond clock (timeGetTime)
    virtual void Beep(int frequency, int durationMs) = 0;  // returns when the tone has ended
    virtual bool BlockInput(bool block) = 0;
    // A hotkey pressed in any program reaches the player's main window under its id; false
    // when the system refuses it (another program has it).
    virtual bool RegisterHotkey(const HotkeyRequest& request) = 0;
    virtual void UnregisterHotkey(int id) = 0;
    // The player's shutdown: ends input blocking, then sends key-up events (extended-key flag,
    // mapped scan code) for the left and right mouse buttons, Ctrl, Shift and Alt, so that a
    // script that stopped half-way leaves nothing pressed. The real desktop cannot tell what is
    // held, so it releases everything.
    virtual void ReleaseHeldInput() {
        BlockInput(false);
        for (int vk : kShutdownReleaseKeys) SendKey(vk, false, true, MapVirtualKeyCode(vk, 0));
    }
    static constexpr int kShutdownReleaseKeys[] = {1, 2, 17, 16, 18};
    // Lets go of what this host pressed and was not asked to release, latest first (a script
    // that failed half-way); keys and buttons the person holds are not touched.
    void ReleasePressedInput() {
        const std::lock_guard<std::recursive_mutex> lock(inputMutex_);
        for (const PressedInput::Press& press : pressed_.TakeAll()) {
            if (press.button) {
                SendMouseButton(ButtonOfKeyCode(press.vk), false);
            } else {
                SendKey(press.vk, false, press.extended, press.scanCode);
            }
        }
    }
    // Every way out of a program: the shutdown's release, then anything else this host pressed.
    void ReleaseAllInput() {
        ReleaseHeldInput();
        ReleasePressedInput();
    }
    // An interrupt, from another thread, just before the process ends: everything is let go, and
    // the input the script still sends is dropped.
    void ReleaseAllInputAndStop() {
        const std::lock_guard<std::recursive_mutex> lock(inputMutex_);
        ReleaseAllInput();
        inputStopped_ = true;
        int ignored = 0;
        FlushRecord(ignored);
    }
    // Writes out the record this host keeps of its actions (the dry run's trace); false when
    // some of it could not be written, with the system's error in error.
    virtual bool FlushRecord(int& error) {
        error = 0;
        return true;
    }
    // Handles pending window messages of this thread (no-op without windows).
    virtual void ProcessMessages() = 0;

  protected:
    // Held by an input action from its event to its note, so that an interrupt's release sees
    // whole actions; false once that release has run, and the action then sends nothing.
    class InputAction {
      public:
        explicit InputAction(Host& host) : lock_(host.inputMutex_), open_(!host.inputStopped_) {}
        explicit operator bool() const { return open_; }

      private:
        std::unique_lock<std::recursive_mutex> lock_;
        bool open_;
    };
    // For state an interrupt's release changes: read under this lock.
    std::unique_lock<std::recursive_mutex> LockInput() {
        return std::unique_lock<std::recursive_mutex>(inputMutex_);
    }

    void SetKeysMayBeDown(bool value) { keysMayBeDown_.store(value, std::memory_order_relaxed); }
    // Every implementation's SendKey and SendMouseButton report here what they sent.
    void NoteKey(int vk, bool down, bool extended, int scanCode) {
        pressed_.Note({vk, false, extended, scanCode}, down);
    }
    void NoteButton(MouseButton button, bool down) {
        pressed_.Note({ButtonKeyCode(button), true, false, 0}, down);
    }

  private:
    static MouseButton ButtonOfKeyCode(int vk) {
        return vk == 2 ? MouseButton::Right : vk == 4 ? MouseButton::Middle : MouseButton::Left;
    }

    std::atomic<bool> keysMayBeDown_{true};
    std::recursive_mutex inputMutex_;
    bool inputStopped_ = false;
    PressedInput pressed_;
};

}  // namespace host
