#include "Trace.h"

#ifndef _WIN32
#include <pthread.h>
#include <signal.h>
#endif

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "Encoding.h"

namespace host {

namespace {

// Held lines are written out once they reach this size, or this long after the first of them.
constexpr std::size_t kPieceBytes = 64 * 1024;
constexpr std::chrono::milliseconds kHoldTime{200};

}  // namespace

struct Trace::Sink {
    Sink(std::unique_ptr<std::ostream> ownedStream, std::ostream& stream, bool utf8Lines,
         Writing mode)
        : owned(std::move(ownedStream)), out(stream), utf8(utf8Lines), writing(mode) {
        if (writing == Writing::kBuffered) StartWriter();
    }
    ~Sink() {
        {
            const std::lock_guard<std::mutex> hold(lock);
            stopping = true;
        }
        wake.notify_all();
        if (writer.joinable()) writer.join();
        WriteOut();
    }

    // With the lock held.
    void WriteOut() {
        if (held.empty()) return;
        if (error == 0) {
            errno = 0;
            out.write(held.data(), static_cast<std::streamsize>(held.size()));
            out.flush();
            if (!out) error = errno != 0 ? errno : EIO;
        }
        held.clear();
    }

    // The writer takes no signals: a signal the program waits for on a thread of its own (an
    // interrupt) must not be delivered to it.
    void StartWriter() {
#ifndef _WIN32
        sigset_t all;
        sigset_t previous;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &previous);
#endif
        writer = std::thread([this] { WriteLater(); });
#ifndef _WIN32
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
#endif
    }

    // The writer thread: held lines go out a moment after the first of them.
    void WriteLater() {
        std::unique_lock<std::mutex> hold(lock);
        for (;;) {
            wake.wait(hold, [this] { return stopping || !held.empty(); });
            if (stopping) return;
            wake.wait_for(hold, kHoldTime, [this] { return stopping; });
            WriteOut();
        }
    }

    std::unique_ptr<std::ostream> owned;
    std::ostream& out;
    const bool utf8;
    const Writing writing;
    std::mutex lock;
    std::condition_variable wake;
    std::string held;
    int error = 0;
    bool stopping = false;
    std::thread writer;  // last: started once everything it uses exists
};

Trace::Trace(std::ostream& out, bool utf8, Writing writing)
    : sink_(std::make_unique<Sink>(nullptr, out, utf8, writing)) {}

Trace::Trace(std::unique_ptr<std::ostream> out, bool utf8, Writing writing) {
    std::ostream& stream = *out;
    sink_ = std::make_unique<Sink>(std::move(out), stream, utf8, writing);
}

Trace::~Trace() = default;
Trace::Trace(Trace&&) noexcept = default;

void Trace::Line(const std::string& text) {
    Sink& sink = *sink_;
    const std::lock_guard<std::mutex> hold(sink.lock);
    const bool wasEmpty = sink.held.empty();
    sink.held += sink.utf8 ? encoding::Cp932ToUtf8(text) : text;
    sink.held += '\n';
    if (sink.writing == Writing::kEveryLine || sink.held.size() >= kPieceBytes) {
        sink.WriteOut();
    } else if (wasEmpty) {
        sink.wake.notify_one();
    }
}

bool Trace::Flush(int& error) {
    Sink& sink = *sink_;
    const std::lock_guard<std::mutex> hold(sink.lock);
    sink.WriteOut();
    error = sink.error;
    return sink.error == 0;
}

std::string TraceText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        if (ch == '\r') {
            out += "\\r";
        } else if (ch == '\n') {
            out += "\\n";
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace host
