#include "ClipboardOwner.h"

namespace host {

ClipboardOwner::ClipboardOwner() {
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (ready == nullptr) return;
    thread_ = std::thread(&ClipboardOwner::Run, this, ready);
    WaitForSingleObject(ready, INFINITE);
    CloseHandle(ready);
}

// The window goes with its thread: WM_QUIT ends the loop, and the window is destroyed there.
ClipboardOwner::~ClipboardOwner() {
    if (!thread_.joinable()) return;
    PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
    thread_.join();
}

void ClipboardOwner::Run(HANDLE ready) {
    threadId_ = GetCurrentThreadId();
    window_ = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    SetEvent(ready);
    if (window_ == nullptr) return;
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    DestroyWindow(window_);
}

}  // namespace host
