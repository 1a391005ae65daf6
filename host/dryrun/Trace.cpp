#include "Trace.h"

#include "Encoding.h"

namespace host {

Trace::Trace(std::ostream& out, bool utf8) : out_(&out), utf8_(utf8) {}

Trace::Trace(std::unique_ptr<std::ostream> out, bool utf8)
    : owned_(std::move(out)), out_(owned_.get()), utf8_(utf8) {}

void Trace::Line(const std::string& text) {
    const std::lock_guard<std::mutex> lock(*lineLock_);
    *out_ << (utf8_ ? encoding::Cp932ToUtf8(text) : text) << '\n';
    out_->flush();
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
