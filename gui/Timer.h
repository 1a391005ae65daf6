// A message-loop timer that runs its handler every interval while enabled.
#pragma once

#include <windows.h>

#include <functional>

namespace gui {

class Timer {
  public:
    explicit Timer(unsigned intervalMs = 1000, bool enabled = false);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    void setInterval(unsigned intervalMs);
    unsigned interval() const { return interval_; }
    void setEnabled(bool enabled);
    bool enabled() const { return id_ != 0; }

    std::function<void()> onTimer;

  private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR id, DWORD);
    void start();
    void stop();

    unsigned interval_;
    UINT_PTR id_ = 0;
};

}  // namespace gui
