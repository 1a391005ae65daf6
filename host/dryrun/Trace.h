// The dry run's record of what it would have done: one line per action.
#pragma once

#include <memory>
#include <ostream>
#include <string>

namespace host {

class Trace {
  public:
    // kEveryLine writes each line out at once (a terminal, a test's buffer). kBuffered collects
    // lines and writes them out in large pieces: when much is held, a moment after the last
    // write (so that a file being watched keeps up), on Flush and at the end.
    enum class Writing { kEveryLine, kBuffered };

    // Writes to a stream the caller keeps alive (stderr, a test's buffer).
    Trace(std::ostream& out, bool utf8, Writing writing = Writing::kEveryLine);
    // Writes to a stream the trace owns (the --trace file).
    Trace(std::unique_ptr<std::ostream> out, bool utf8, Writing writing = Writing::kEveryLine);
    // Writes out what is still held.
    ~Trace();
    Trace(Trace&&) noexcept;
    Trace& operator=(Trace&&) = delete;

    // Writes one Shift-JIS line (converted to UTF-8 when asked). An interrupt's release may
    // write from another thread: lines never interleave.
    void Line(const std::string& text);

    // Writes out every line held. False once any write of the trace has failed (a full disk),
    // with the system's error in error.
    bool Flush(int& error);

  private:
    struct Sink;
    std::unique_ptr<Sink> sink_;
};

// A free text inside a trace line: CR and LF become \r and \n, so one action stays one line.
std::string TraceText(const std::string& text);

}  // namespace host
