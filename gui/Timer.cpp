#include "Timer.h"

#include <map>

namespace gui {
namespace {

std::map<UINT_PTR, Timer*> running;

}  // namespace

Timer::Timer(unsigned intervalMs, bool enabled) : interval_(intervalMs) {
    if (enabled) start();
}

Timer::~Timer() {
    stop();
}

void Timer::setInterval(unsigned intervalMs) {
    interval_ = intervalMs;
    if (enabled()) {
        stop();
        start();
    }
}

void Timer::setEnabled(bool enabled) {
    if (enabled && !this->enabled()) start();
    if (!enabled) stop();
}

void Timer::start() {
    if (interval_ == 0) return;
    id_ = SetTimer(nullptr, 0, interval_, tick);
    if (id_) running[id_] = this;
}

void Timer::stop() {
    if (!id_) return;
    KillTimer(nullptr, id_);
    running.erase(id_);
    id_ = 0;
}

void CALLBACK Timer::tick(HWND, UINT, UINT_PTR id, DWORD) {
    auto found = running.find(id);
    if (found != running.end() && found->second->onTimer) found->second->onTimer();
}

}  // namespace gui
