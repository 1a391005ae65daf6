// Ctrl+C or Ctrl+Break at the console (SIGINT or SIGTERM outside Windows) ends vesk at once, as
// it always has, but first lets go of everything the script holds: a script stopped half-way
// through [Shift++] would otherwise leave the person's Shift down.
#pragma once

#include "Host.h"

#ifndef _WIN32
#include <signal.h>

#include <thread>
#endif

namespace vesk {

// While it lives, an interrupt releases the host's input from its own thread and ends the
// process: 128 + the signal's number outside Windows, the system's Ctrl+C status on Windows (after
// the run, the event goes on to the system's handler).
class InterruptRelease {
  public:
    explicit InterruptRelease(host::Host& host);
    ~InterruptRelease();
    InterruptRelease(const InterruptRelease&) = delete;
    InterruptRelease& operator=(const InterruptRelease&) = delete;

#ifndef _WIN32
  private:
    sigset_t previousMask_;
    std::thread watcher_;
#endif
};

}  // namespace vesk
