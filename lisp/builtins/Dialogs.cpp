// The user dialogs: message, input-box and select-directory. Each lifts the input block for the
// time it is shown (InputBlock.h).
#include "ArgumentText.h"
#include "InputBlock.h"
#include "Interpreter.h"
#include "JString.h"
#include "PathText.h"
#include "SystemBuiltins.h"

namespace lisp {

namespace {

// The caption of the directory browser.
constexpr const char* kSelectDirectoryCaption = "ディレクトリの選択";

host::BoxButtons ButtonsOfMode(const std::string& mode) {
    const std::string lower = jstr::JLowerCase(mode);
    if (lower == "ok") return host::BoxButtons::Ok;
    if (lower == "yesno") return host::BoxButtons::YesNo;
    return host::BoxButtons::YesNoCancel;
}

const char* AnswerText(host::BoxAnswer answer) {
    switch (answer) {
        case host::BoxAnswer::Ok:
        case host::BoxAnswer::Yes:
            return "yes";
        case host::BoxAnswer::No:
            return "no";
        case host::BoxAnswer::Cancel:
            break;
    }
    return "cancel";
}

// (message text [mode [system-modal]]): the mode is a text or nil; the third argument is taken
// as written: absent or nil shows a foreground box, anything else a system-modal one.
void Message(BuiltinCall& call) {
    Interpreter& lisp = call.lisp;
    lisp.CheckArgCount(call.name, 1, 3, call.args);
    host::MessageBoxRequest box;
    box.text = lisp.EvalNextArgOfType(call.name, ctString, call.args).carText.str();
    const Cell mode = lisp.EvalNextArgOfType(call.name, ctString | ctNil, call.args);
    box.buttons = ButtonsOfMode(mode.carType == ctString ? mode.carText.str() : std::string());
    box.systemModal = !WrittenAsNil(lisp.NextArg(call.args));
    box.setForeground = !box.systemModal;
    box.caption = lisp.InterpreterBanner();
    box.icon = host::BoxIcon::None;
    const host::BoxAnswer answer =
        WithInputBlockLifted(lisp.GetHost(), call.Context<session::PlayerState>(),
                             [&] { return lisp.GetHost().ShowMessageBox(box); });
    call.result = MakeString(AnswerText(answer));
}

// (input-box caption prompt default): the text entered, or the default when cancelled.
void InputBox(BuiltinCall& call) {
    Interpreter& lisp = call.lisp;
    lisp.CheckArgCount(call.name, 3, 3, call.args);
    const std::string caption =
        lisp.EvalNextArgOfType(call.name, ctString, call.args).carText.str();
    const std::string prompt = lisp.EvalNextArgOfType(call.name, ctString, call.args).carText.str();
    const std::string initial =
        lisp.EvalNextArgOfType(call.name, ctString, call.args).carText.str();
    std::string text = initial;
    const bool confirmed =
        WithInputBlockLifted(lisp.GetHost(), call.Context<session::PlayerState>(),
                             [&] { return lisp.GetHost().InputBox(caption, prompt, text); });
    call.result = MakeString(confirmed ? text : initial);
}

// (select-directory [start]): arguments are not counted and only the first is used; the
// starting directory always gets a backslash appended, as the platform's dialog expects it.
void SelectDirectory(BuiltinCall& call) {
    Interpreter& lisp = call.lisp;
    std::string directory;
    if (call.args.carType != ctNil) {
        directory = lisp.EvalNextArgOfType(call.name, ctString, call.args).carText.str() + "\\";
    }
    const bool chosen = WithInputBlockLifted(
        lisp.GetHost(), call.Context<session::PlayerState>(),
        [&] { return lisp.GetHost().SelectDirectory(kSelectDirectoryCaption, directory); });
    call.result = chosen ? MakeString(paths::WithFinalBackslash(directory)) : MakeNil();
}

}  // namespace

std::vector<BuiltinRow> DialogRows() {
    return {
        {"message", Message},
        {"input-box", InputBox},
        {"select-directory", SelectDirectory},
    };
}

}  // namespace lisp
