#include "PlayerFixture.h"

namespace player_test {

void PlayerFixture::Start(std::vector<std::string> replies) {
    lisp_.reset();
    builtins_.reset();
    window_.reset();
    trace_.str("");
    host_ = std::make_unique<host::DryRunHost>(host::Trace(trace_, false), std::move(replies),
                                               std::vector<host::WindowDecl>{});
    window_ = std::make_unique<TracedWindow>(*host_);
    builtins_ = std::make_unique<automation::DesktopBuiltins>(*host_, *window_);
    lisp_ = std::make_unique<lisp::Interpreter>(*host_, player_, builtins_->Tables());
}

std::vector<std::string> PlayerFixture::Lines() {
    std::vector<std::string> lines;
    std::istringstream in(trace_.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    trace_.str("");
    return lines;
}

}  // namespace player_test
