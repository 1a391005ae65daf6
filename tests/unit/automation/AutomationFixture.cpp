#include "AutomationFixture.h"

#include <stdexcept>

#include "TraceLines.h"

namespace automation_test {

void RecordingWindow::SetTop(int value) {
    top = value;
    log.push_back("top " + std::to_string(value));
}

void RecordingWindow::SetLeft(int value) {
    left = value;
    log.push_back("left " + std::to_string(value));
}

bool RecordingWindow::MainWindowInFront() const {
    if (behind == 0) return true;
    --behind;
    return false;
}

void RecordingWindow::FormMinimize(bool minimize) {
    log.push_back(minimize ? "minimize" : "restore");
}

void RecordingWindow::StayOnTop(bool onTop) {
    log.push_back(onTop ? "stay on top" : "normal z-order");
}

void RecordingWindow::SetMenuItems(const std::vector<std::string>& captions) {
    menuItems = captions;
}

void RecordingWindow::WaitForMessages() {
    if (++passes_ > 100) throw std::runtime_error("the wait does not end");
    if (onWait) onWait();
}

void RecordingWindow::EnableBreakTimer(bool enable) {
    log.push_back(enable ? "timer on" : "timer off");
}

void RecordingWindow::ShowForm(const automation::FormLook& shown) {
    look = shown;
    passes_ = 0;
    log.push_back("show form");
}

std::optional<std::string> RecordingWindow::OpenFileDialog(
    const automation::OpenDialogRequest& request) {
    dialog = request;
    return chosenFile;
}

void AutomationFixture::Start(std::vector<std::string> replies,
                              std::vector<host::WindowDecl> windows) {
    Install(std::make_unique<host::DryRunHost>(NewTrace(), std::move(replies), std::move(windows)));
}

host::Trace AutomationFixture::NewTrace() {
    trace_.str("");
    return host::Trace(trace_, false);
}

void AutomationFixture::Install(std::unique_ptr<host::DryRunHost> host) {
    lisp_.reset();
    desktop = std::move(host);
    player.ScreenWidth = host::DryRunHost::kScreenWidth;
    player.ScreenHeight = host::DryRunHost::kScreenHeight;
    builtins_ = std::make_unique<automation::DesktopBuiltins>(*desktop, window, player);
    lisp_ = std::make_unique<lisp::Interpreter>(*desktop, builtins_->Embedding());
}

std::string AutomationFixture::Run(const std::string& text) {
    return test_support::RunConsole(*lisp_, text);
}

std::string AutomationFixture::ErrorOf(const std::string& text) {
    return test_support::ErrorOf(*lisp_, text);
}

std::vector<std::string> AutomationFixture::Trace() {
    return test_support::TakeTraceLines(trace_);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : "|") + line;
    return joined;
}

}  // namespace automation_test
