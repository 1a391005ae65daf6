// exec, shell, pause, autosleep, set-breakkey, halt, string-match-reg and __copyright.
#include "Automation.h"
#include "BuiltinRows.h"
#include "Desktop.h"
#include "InputBlock.h"
#include "Interpreter.h"
#include "JString.h"
#include "KeySequence.h"
#include "RegexCache.h"
#include "RegexMatch.h"

namespace automation {
namespace {

constexpr int kWaitPollMs = 100;
const char kCannotExecute[] = "Err:実行できません：";
const char kCannotOpen[] = "Err:関連づけしたアプリで開けません：";
const char kBadBreakKey[] = "ブレークキーに指定したキーコードが不正です";
const char kPatternTooLong[] = "正規表現が長すぎます";
const char kCreditLine[] = "Vesk Lisp desktop automation";

// A wait flag is written literally: anything but nil in its place asks for the wait.
bool WaitFlag(lisp::BuiltinCall& call) {
    return call.lisp.NextArg(call.args).carType != lisp::ctNil;
}

void Exec(lisp::BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 1, 2, call.args);
    const std::string commandLine =
        call.lisp.EvalNextArgOfType(call.name, lisp::ctString, call.args).carText.str();
    host::ProcessRequest request;
    request.commandLine = commandLine;
    request.wait = WaitFlag(call);
    request.pollMs = kWaitPollMs;
    Desktop desktop = DesktopOf(call);
    if (!desktop.host.StartProcess(request))
        ShowPlayerMessage(desktop, kCannotExecute + commandLine);
}

void Shell(lisp::BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 1, 2, call.args);
    const std::string file =
        call.lisp.EvalNextArgOfType(call.name, lisp::ctString, call.args).carText.str();
    const bool wait = WaitFlag(call);
    Desktop desktop = DesktopOf(call);
    if (!desktop.host.ShellOpen(file, wait)) ShowPlayerMessage(desktop, kCannotOpen + file);
}

// Polls until the key or the break key is down; the first test comes after the first sleep.
void WaitForKeyDown(Desktop& desktop, int code) {
    if (desktop.host.ScriptedAnswer(host::Prompt::Pause)) return;
    do {
        desktop.host.Sleep(kWaitPollMs);
    } while (!desktop.host.IsKeyDown(code) && !desktop.host.IsKeyDown(desktop.player.BreakKey));
}

void Pause(lisp::BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 1, 2, call.args);
    const std::string keyText =
        call.lisp.EvalNextArgOfType(call.name, lisp::ctString, call.args).carText.str();
    const std::string message =
        call.args.carType == lisp::ctList
            ? call.lisp.EvalNextArgOfType(call.name, lisp::ctString, call.args).carText.str()
            : std::string();
    Desktop desktop = DesktopOf(call);
    const int code = SingleKeyCode(desktop.host, keyText);
    lisp::LiftInputBlock(desktop.host, desktop.player);
    if (code < 0) {
        call.result = lisp::MakeNil();
    } else {
        if (!message.empty()) ShowPlayerMessage(desktop, message);
        WaitForKeyDown(desktop, code);
    }
    lisp::RestoreInputBlock(desktop.host, desktop.player);
}

void AutoSleep(lisp::BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 1, 1, call.args);
    const int ms = call.lisp.EvalNextArgOfType(call.name, lisp::ctInteger, call.args).carInt;
    PlayerOf(call).AutoSleepMs = ms < 0 ? 0 : ms;
}

void SetBreakKey(lisp::BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 1, 1, call.args);
    const std::string keyText = jstr::JUpperCase(
        call.lisp.EvalNextArgOfType(call.name, lisp::ctString, call.args).carText.str());
    Desktop desktop = DesktopOf(call);
    const int code = SingleKeyCode(desktop.host, keyText);
    if (code < 0) {
        ShowPlayerMessage(desktop, kBadBreakKey);
        return;
    }
    if (const int symbol = call.lisp.Symbols().Lookup("*breakkey*")) {
        call.lisp.Symbols().SetValue(symbol, lisp::MakeString(keyText));
    }
    desktop.player.BreakKey = code;
}

[[noreturn]] void Halt(lisp::BuiltinCall& call) {
    call.lisp.CleanupInterpreter();
    throw HaltRequest{0};
}

void StringMatchReg(lisp::BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 2, 2, call.args);
    const lisp::Cell patternArg = call.lisp.NextArg(call.args);
    const lisp::Text pattern =
        call.lisp.EvalArgOfType(call.name, lisp::ctString, patternArg).carText;
    const lisp::Text text =
        call.lisp.EvalNextArgOfType(call.name, lisp::ctString, call.args).carText;
    if (pattern.Chars() > jstr::kMaxPatternChars) {
        call.lisp.Fail(patternArg.location, call.name, kPatternTooLong, {});
    }
    try {
        static thread_local jstr::RegexCache programs;  // one per interpreter thread
        const auto program = programs.Program(pattern.view());
        const auto offset =
            jstr::FindRegexMatch(*program, text.c_str(), [&call] { call.lisp.AbortCheck(); });
        call.result = offset ? lisp::MakeInteger(static_cast<int>(*offset)) : lisp::MakeNil();
    } catch (const jstr::RegexError& error) {
        call.lisp.Fail(patternArg.location, call.name, error.what(), pattern.str());
    }
}

void Copyright(lisp::BuiltinCall& call) {
    call.result = lisp::MakeString(PlayerOf(call).AppTitle + "  " + kCreditLine);
}

}  // namespace

std::vector<lisp::BuiltinRow> ProcessRows() {
    return {
        {"exec", Exec},
        {"shell", Shell},
        {"pause", Pause},
        {"autosleep", AutoSleep},
        {"set-breakkey", SetBreakKey},
        {"halt", Halt},
        {"string-match-reg", StringMatchReg},
        {"__copyright", Copyright},
    };
}

}  // namespace automation
