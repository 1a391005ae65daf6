// The window that owns what we put on the clipboard, on a thread of its own that always reads
// its messages: a program pasting our text asks its owner first (Wine's clipboard does, and
// waits for the answer), and the player's own thread may be busy sending the keys that follow
// or be about to bring its window forward; they would then reach the player instead.
#pragma once

#include <windows.h>

#include "MessageThread.h"

namespace host {

class ClipboardOwner {
  public:
    ClipboardOwner();
    ClipboardOwner(const ClipboardOwner&) = delete;
    ClipboardOwner& operator=(const ClipboardOwner&) = delete;

    // Null when the window could not be made.
    HWND Window() const { return window_; }

  private:
    HWND window_ = nullptr;
    // Last: the window goes with its thread before anything else of the owner.
    MessageThread thread_;
};

}  // namespace host
