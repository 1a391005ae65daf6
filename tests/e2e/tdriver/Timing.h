// Bounded waiting: every wait of the driver goes through here.
#pragma once

#include <windows.h>

namespace tdriver {

constexpr int kPollIntervalMs = 50;

// Calls done() until it returns true or timeoutMs has passed; done() is always tried at least
// once and once more at the deadline. Returns whether it succeeded.
template <typename Done>
bool PollUntil(int timeoutMs, Done done) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    for (;;) {
        if (done()) return true;
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) return false;
        const ULONGLONG left = deadline - now;
        Sleep(static_cast<DWORD>(left < kPollIntervalMs ? left : kPollIntervalMs));
    }
}

}  // namespace tdriver
