#include "PlayerFixture.h"

#include "TraceLines.h"

namespace player_test {

void PlayerFixture::Start(std::vector<std::string> replies) {
    lisp_.reset();
    builtins_.reset();
    window_.reset();
    trace_.str("");
    host_ = std::make_unique<host::DryRunHost>(host::Trace(trace_, false), std::move(replies),
                                               std::vector<host::WindowDecl>{});
    window_ = std::make_unique<TracedWindow>(*host_);
    builtins_ = std::make_unique<automation::DesktopBuiltins>(*host_, *window_, player_);
    lisp_ = std::make_unique<lisp::Interpreter>(*host_, builtins_->Embedding());
}

std::vector<std::string> PlayerFixture::Lines() {
    return test_support::TakeTraceLines(trace_);
}

}  // namespace player_test
