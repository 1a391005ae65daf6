// The low-level keyboard and mouse hooks through which the recorder sees every change of a key
// or button, in the order the system delivers them, however briefly it lasts or however late
// the recorder's thread runs. They also make Alt+Q the recorder's quit key in every window.
// They run on a thread of their own: every key the user types waits for them, so they must
// never wait on the window's thread while it draws its memo.
#pragma once

#include <windows.h>

#include <mutex>
#include <vector>

#include "InputChange.h"
#include "MessageThread.h"

namespace recorder {

class InputHooks {
  public:
    // Posts changeMessage to window when changes wait to be taken, quitMessage when Alt+Q (without
    // Ctrl) is pressed; the Q is kept from the window that has the focus. One set per program.
    InputHooks(HWND window, UINT changeMessage, UINT quitMessage);
    InputHooks(const InputHooks&) = delete;
    InputHooks& operator=(const InputHooks&) = delete;

    // False when the system refused a hook; the recorder then polls.
    bool installed() const { return keyboard_ && mouse_; }
    // The changes since the last call, oldest first; called on the window's thread.
    std::vector<InputChange> TakeChanges();

  private:
    static LRESULT CALLBACK KeyboardProc(int code, WPARAM message, LPARAM data);
    static LRESULT CALLBACK MouseProc(int code, WPARAM message, LPARAM data);
    // True when the key is the quit key's Q (its press and its release), which is kept back.
    bool IsQuitKey(const KBDLLHOOKSTRUCT& key, bool down);
    void Add(const InputChange& change);
    void Install();
    void Uninstall();

    HWND window_;
    UINT changeMessage_;
    UINT quitMessage_;
    HHOOK keyboard_ = nullptr;
    HHOOK mouse_ = nullptr;
    std::mutex changesLock_;
    std::vector<InputChange> changes_;
    // The hooks' thread alone reads and writes these.
    bool altDown_ = false;
    bool ctrlDown_ = false;
    bool quitKeyDown_ = false;
    // Last: the hooks are removed and their thread ended before anything they use goes.
    host::MessageThread thread_;
};

}  // namespace recorder
