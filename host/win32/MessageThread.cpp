#include "MessageThread.h"

#include <utility>

namespace host {

MessageThread::MessageThread(std::function<void()> begin, std::function<void()> end) {
    std::future<DWORD> threadId = started_.get_future();
    thread_ = std::thread([this, &begin, end = std::move(end)]() mutable {
        MSG msg;
        // The queue exists before anyone can post WM_QUIT to it.
        PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
        begin();
        started_.set_value(GetCurrentThreadId());
        Run(std::move(end));
    });
    threadId_ = threadId.get();
}

MessageThread::~MessageThread() {
    PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
    thread_.join();
}

void MessageThread::Run(std::function<void()> end) {
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    end();
}

}  // namespace host
