// A thread of its own that reads its messages until it is ended: what must answer at once (a
// clipboard owner, a low-level input hook) runs there and never waits on a busy window thread.
#pragma once

#include <windows.h>

#include <functional>
#include <future>
#include <thread>

namespace host {

class MessageThread {
  public:
    // begin runs on the new thread before it reads a message, end after its last; the
    // constructor returns once begin has run, so what begin made is there to use.
    MessageThread(std::function<void()> begin, std::function<void()> end);
    ~MessageThread();  // ends the loop and waits for end to have run
    MessageThread(const MessageThread&) = delete;
    MessageThread& operator=(const MessageThread&) = delete;

  private:
    // Reads messages until WM_QUIT, then runs end.
    static void Run(std::function<void()> end);

    // A member, not the constructor's: the thread may still be inside set_value when the
    // constructor has its answer and returns.
    std::promise<DWORD> started_;
    DWORD threadId_ = 0;
    std::thread thread_;
};

}  // namespace host
