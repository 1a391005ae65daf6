// The dry run's record of what it would have done: one line per action.
#pragma once

#include <memory>
#include <mutex>
#include <ostream>
#include <string>

namespace host {

class Trace {
  public:
    // Writes to a stream the caller keeps alive (stderr, a test's buffer).
    Trace(std::ostream& out, bool utf8);
    // Writes to a stream the trace owns (the --trace file).
    Trace(std::unique_ptr<std::ostream> out, bool utf8);

    // Writes one Shift-JIS line (converted to UTF-8 when asked) and flushes it, so that the trace
    // is complete up to the last action whatever ends the run. An interrupt's release may write
    // from another thread: lines never interleave.
    void Line(const std::string& text);

  private:
    // Held by pointer: a trace is moved into its host.
    std::unique_ptr<std::mutex> lineLock_ = std::make_unique<std::mutex>();
    std::unique_ptr<std::ostream> owned_;
    std::ostream* out_;
    bool utf8_;
};

// A free text inside a trace line: CR and LF become \r and \n, so one action stays one line.
std::string TraceText(const std::string& text);

}  // namespace host
