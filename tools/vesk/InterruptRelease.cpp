#include "InterruptRelease.h"

#include <mutex>

#include "ReplaceFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#include <unistd.h>
#endif

namespace vesk {
namespace {

// The host an interrupt releases; none once the run is over. The lock keeps the host alive
// while a release runs.
std::mutex armedLock;
host::Host* armedHost = nullptr;

void Arm(host::Host* host) {
    const std::lock_guard<std::mutex> lock(armedLock);
    armedHost = host;
}

// Returns with the lock held: the host is not destroyed under the process's end. The new file
// of a replacement under way (a copy, a save) goes too, as no destructor will remove it.
void ReleaseArmedHost() {
    armedLock.lock();
    if (armedHost == nullptr) return;
    armedHost->ReleaseAllInputAndStop();
    fileio::RemoveUnfinishedFiles();
}

#ifdef _WIN32
// Runs on a thread of its own. The process ends here, with the status the system's own handler
// gives, whatever other handlers would do.
BOOL WINAPI OnConsoleControl(DWORD) {
    ReleaseArmedHost();
    if (armedHost != nullptr) ExitProcess(static_cast<UINT>(STATUS_CONTROL_C_EXIT));
    armedLock.unlock();
    return FALSE;
}
#else
sigset_t InterruptSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}
#endif

}  // namespace

#ifdef _WIN32
InterruptRelease::InterruptRelease(host::Host& host) {
    Arm(&host);
    SetConsoleCtrlHandler(OnConsoleControl, TRUE);
}

InterruptRelease::~InterruptRelease() {
    SetConsoleCtrlHandler(OnConsoleControl, FALSE);
    Arm(nullptr);
}
#else
// The signals are taken by a thread that waits for them, where the release may lock and write
// as any code does, instead of in a handler that may not.
InterruptRelease::InterruptRelease(host::Host& host) {
    Arm(&host);
    const sigset_t signals = InterruptSignals();
    pthread_sigmask(SIG_BLOCK, &signals, &previousMask_);
    watcher_ = std::thread([signals] {
        int signal = 0;
        sigwait(&signals, &signal);
        ReleaseArmedHost();
        if (armedHost != nullptr) _exit(128 + signal);
        armedLock.unlock();
    });
}

// The watcher is woken by a signal of its own; it finds nothing armed and ends.
InterruptRelease::~InterruptRelease() {
    Arm(nullptr);
    pthread_kill(watcher_.native_handle(), SIGTERM);
    watcher_.join();
    pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}
#endif

}  // namespace vesk
