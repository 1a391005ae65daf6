// paste-string, send, read-clipboard and write-clipboard.
#include "BuiltinRows.h"
#include "Desktop.h"
#include "InputBlock.h"
#include "Interpreter.h"
#include "JString.h"
#include "KeySequence.h"

namespace automation {
namespace {

// Characters at and above this code are sent as double-byte characters.
constexpr unsigned kDoubleByteBoundary = 255;
const char kNoAnswer[] = "Err:送り先のウィンドウが応答しません。送るのをやめて処理を続けます";

// The option of paste-string or send: the second argument upper-cased, or without one the
// variable's string exactly as stored (any other value is the empty option).
std::string OptionOf(lisp::BuiltinCall& call, std::string_view variable) {
    if (call.args.carType == lisp::ctList) {
        const lisp::Cell option = call.lisp.EvalNextArgOfType(call.name, lisp::ctString, call.args);
        return jstr::JUpperCase(option.carText.str());
    }
    lisp::Cell value;
    call.lisp.ReadGlobalVar(variable, value);
    return value.carType == lisp::ctString ? value.carText.str() : std::string();
}

// The window under a screen point is sent WM_PASTE; a hung one is reported.
void PasteAt(Desktop& desktop, host::Point point) {
    if (!desktop.host.SendPaste(desktop.host.WindowFromPoint(point.x, point.y))) {
        ShowPlayerMessage(desktop, kNoAnswer);
    }
}

void Paste(Desktop& desktop, const std::string& option) {
    if (option == "MOUSE") {
        PasteAt(desktop, desktop.host.PointerPosition());
    } else if (option == "CARET") {
        PasteAt(desktop, CaretScreenPos(desktop));
    } else if (option.empty()) {
        SendKeySequence(desktop, "[Shift++][INS][Shift--]");
    } else {
        SendKeySequence(desktop, option);
    }
}

void PasteString(lisp::BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 1, 2, call.args);
    const lisp::Cell text = call.lisp.EvalNextArgOfType(call.name, lisp::ctString, call.args);
    const std::string option = OptionOf(call, "*paste-string-option*");
    Desktop desktop = DesktopOf(call);
    desktop.host.SetClipboardText(text.carText.str());
    desktop.window.AppliProcess();
    lisp::LiftInputBlock(desktop.host, desktop.player);
    Paste(desktop, option);
    lisp::RestoreInputBlock(desktop.host, desktop.player);
}

enum class SendMode { Default, Char, ImeChar };

SendMode SendModeOf(const std::string& option) {
    if (option == "1" || option == "CHAR") return SendMode::Char;
    if (option == "2" || jstr::JUpperCase(option) == "IMECHAR") return SendMode::ImeChar;
    return SendMode::Default;
}

// A double-byte character in the character mode: the trail byte posted, then the lead byte sent,
// so that the window handles the lead byte first. False when the window did not answer.
bool SendCharacter(host::Host& host, host::WindowId target, unsigned code, SendMode mode) {
    const bool doubleByte = code >= kDoubleByteBoundary;
    switch (mode) {
        case SendMode::Char:
            if (doubleByte) {
                host.SendChar(target, code % 256, host::Delivery::Post);
                return host.SendChar(target, code / 256, host::Delivery::Send);
            }
            return host.SendChar(target, code, host::Delivery::Send);
        case SendMode::ImeChar:
            return host.SendImeChar(target, code);
        case SendMode::Default:
            if (doubleByte) return host.SendImeChar(target, code);
            return host.SendChar(target, code, host::Delivery::Send);
    }
    return true;
}

void Send(lisp::BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 1, 2, call.args);
    const lisp::Cell text = call.lisp.EvalNextArgOfType(call.name, lisp::ctString, call.args);
    const SendMode mode = SendModeOf(OptionOf(call, "*send-option*"));
    Desktop desktop = DesktopOf(call);
    const host::Point caret = CaretScreenPos(desktop);
    const host::WindowId target = desktop.host.WindowFromPoint(caret.x, caret.y);
    for (const char* pos = text.carText.c_str(); *pos != '\0'; jstr::JNextChar(pos)) {
        const unsigned code = static_cast<unsigned>(jstr::JCharCodeAt(pos));
        desktop.window.AppliProcess();
        // Each further character would wait as long again.
        if (!SendCharacter(desktop.host, target, code, mode)) {
            ShowPlayerMessage(desktop, kNoAnswer);
            return;
        }
    }
}

void ReadClipboard(lisp::BuiltinCall& call) {
    call.result = lisp::MakeString(call.lisp.GetHost().ClipboardText());
}

void WriteClipboard(lisp::BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 1, 1, call.args);
    const lisp::Cell text = call.lisp.EvalNextArgOfType(call.name, lisp::ctString, call.args);
    call.lisp.GetHost().SetClipboardText(text.carText.str());
}

}  // namespace

std::vector<lisp::BuiltinRow> TextRows() {
    return {
        {"paste-string", PasteString},
        {"send", Send},
        {"read-clipboard", ReadClipboard},
        {"write-clipboard", WriteClipboard},
    };
}

}  // namespace automation
