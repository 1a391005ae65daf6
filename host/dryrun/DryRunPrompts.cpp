// Message box, input box, folder browser and the waits for a person, answered from the replies.
#include <algorithm>

#include "DryRunHost.h"

namespace host {
namespace {

struct ButtonName {
    BoxAnswer answer;
    const char* name;
};

// The buttons of a box in their order on screen; the first is the default answer.
std::vector<ButtonName> Buttons(BoxButtons buttons) {
    switch (buttons) {
        case BoxButtons::Ok:
            return {{BoxAnswer::Ok, "ok"}};
        case BoxButtons::OkCancel:
            return {{BoxAnswer::Ok, "ok"}, {BoxAnswer::Cancel, "cancel"}};
        case BoxButtons::YesNo:
            return {{BoxAnswer::Yes, "yes"}, {BoxAnswer::No, "no"}};
        case BoxButtons::YesNoCancel:
            return {{BoxAnswer::Yes, "yes"}, {BoxAnswer::No, "no"}, {BoxAnswer::Cancel, "cancel"}};
    }
    return {{BoxAnswer::Ok, "ok"}};
}

std::string AsciiLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char ch) {
        return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
    });
    return text;
}

ButtonName ChooseButton(BoxButtons buttons, const std::optional<std::string>& reply) {
    const auto choices = Buttons(buttons);
    if (!reply) return choices.front();
    for (const auto& choice : choices) {
        if (AsciiLower(*reply) == choice.name) return choice;
    }
    std::string names;
    for (const auto& choice : choices)
        names += (names.empty() ? "" : "/") + std::string(choice.name);
    throw DryRunStopped("--reply \"" + *reply +
                        "\" does not answer a message box with the buttons " + names);
}

}  // namespace

// Whoever watches the trace sees everything up to the prompt before it is answered.
std::optional<std::string> DryRunHost::NextReply() {
    int ignored = 0;
    trace_.Flush(ignored);
    if (replies_.empty()) return std::nullopt;
    std::string reply = std::move(replies_.front());
    replies_.pop_front();
    return reply;
}

BoxAnswer DryRunHost::ShowMessageBox(const MessageBoxRequest& request) {
    const ButtonName chosen = ChooseButton(request.buttons, NextReply());
    trace_.Line("box " + TraceText(request.text) + " -> " + chosen.name);
    return chosen.answer;
}

// Without a reply the box is cancelled.
bool DryRunHost::InputBox(const std::string& /*caption*/, const std::string& prompt,
                          std::string& text) {
    const auto reply = NextReply();
    trace_.Line("input " + TraceText(prompt) + " -> " +
                (reply ? "ok " + TraceText(*reply) : "cancel"));
    if (reply) text = *reply;
    return reply.has_value();
}

bool DryRunHost::SelectDirectory(const std::string& /*caption*/, std::string& directory) {
    const auto reply = NextReply();
    trace_.Line("folder " + TraceText(directory) + " -> " +
                (reply ? "ok " + TraceText(*reply) : "cancel"));
    if (reply) directory = *reply;
    return reply.has_value();
}

// readkey and pause never wait here; a menu with nobody to choose would wait for ever; the open
// dialog without a reply is cancelled.
std::optional<std::string> DryRunHost::ScriptedAnswer(Prompt prompt) {
    switch (prompt) {
        case Prompt::ReadKey:
            return NextReply().value_or(std::string());
        case Prompt::Pause:
            return std::string();
        case Prompt::Menu:
            if (auto reply = NextReply()) return reply;
            throw DryRunStopped("the menu waits for a choice and no --reply is left to make it");
        case Prompt::MenuClick:
            return NextReply();
        case Prompt::OpenFile: {
            const std::string path = NextReply().value_or(std::string());
            trace_.Line("open-dialog -> " + (path.empty() ? "cancel" : "ok " + TraceText(path)));
            return path;
        }
    }
    return std::string();
}

}  // namespace host
