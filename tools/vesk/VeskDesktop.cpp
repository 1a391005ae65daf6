#include "VeskDesktop.h"

#include "DryRunErrors.h"

namespace vesk {

void HeadlessPlayerWindow::SetMenuItems(const std::vector<std::string>&) {
    waiting_ = "the menu waits for a choice that nobody can make";
    passes_ = 0;
}

void HeadlessPlayerWindow::ShowForm(const automation::FormLook&) {
    waiting_ = "the condition of open-form was not t";
    passes_ = 0;
}

void HeadlessPlayerWindow::WaitForMessages() {
    host_.ProcessMessages();
    if (++passes_ >= kWaitPassLimit) {
        throw host::DryRunStopped(waiting_ + " after " + std::to_string(kWaitPassLimit) +
                                  " passes of the wait");
    }
}

std::optional<std::string> HeadlessPlayerWindow::OpenFileDialog(
    const automation::OpenDialogRequest&) {
    std::string path = host_.ScriptedAnswer(host::Prompt::OpenFile).value_or(std::string());
    if (path.empty()) return std::nullopt;
    return path;
}

VeskDesktop::VeskDesktop(host::Host& host, session::PlayerState& player)
    : host_(host), window_(host), builtins_(host, window_, player) {}

VeskDesktop::~VeskDesktop() {
    host_.ReleaseAllInput();
}

lisp::Embedding VeskDesktop::Embedding() {
    return builtins_.Embedding();
}

}  // namespace vesk
