// key and readkey.
#include <cstdint>
#include <optional>

#include "BuiltinRows.h"
#include "Desktop.h"
#include "InputBlock.h"
#include "Interpreter.h"
#include "KeyNames.h"
#include "KeySequence.h"

namespace automation {
namespace {

constexpr int kReadKeyPollMs = 10;

void Key(lisp::BuiltinCall& call) {
    Desktop desktop = DesktopOf(call);
    if (!InputCanArrive(desktop)) {
        call.result = lisp::MakeNil();
        return;
    }
    lisp::LiftInputBlock(desktop.host, desktop.player);
    while (call.args.carType == lisp::ctList) {
        const lisp::Cell text = call.lisp.EvalNextArgOfType(call.name, lisp::ctString, call.args);
        SendKeySequence(desktop, text.carText.str());
    }
    lisp::RestoreInputBlock(desktop.host, desktop.player);
    AfterActionPause(desktop);
}

// The highest-numbered watched key that is down.
int HeldKey(host::Host& host) {
    int held = 0;
    for (int code : ScannedKeyCodes()) {
        if (host.IsKeyDown(code)) held = code;
    }
    return held;
}

// One scan: the first watched key newly down, 0 when none. The key held on entry counts only
// after it has been released once.
int NewlyPressedKey(host::Host& host, int& held) {
    for (int code : ScannedKeyCodes()) {
        if (code == held) {
            if (!host.IsKeyDown(code)) held = 0;
        } else if (host.IsKeyDown(code)) {
            return code;
        }
    }
    return 0;
}

// Polls until a key is pressed or the time limit (seconds; none without one) has passed.
std::string WaitForKey(Desktop& desktop, std::optional<std::int64_t> limitSeconds) {
    host::Host& host = desktop.host;
    const std::uint32_t start = host.Milliseconds();
    int held = HeldKey(host);
    for (;;) {
        if (const int code = NewlyPressedKey(host, held)) return desktop.keyDisplayNames.Of(code);
        const std::int64_t elapsed = static_cast<std::uint32_t>(host.Milliseconds() - start);
        if (limitSeconds && elapsed > *limitSeconds * 1000) return std::string();
        host.Sleep(kReadKeyPollMs);
    }
}

// The time limit is written literally: an integer, or nil for none.
void ReadKey(lisp::BuiltinCall& call) {
    Desktop desktop = DesktopOf(call);
    lisp::LiftInputBlock(desktop.host, desktop.player);
    call.lisp.CheckArgCount(call.name, 0, 1, call.args);
    const lisp::Cell limit = call.lisp.CheckArgType(call.name, lisp::ctInteger | lisp::ctNil,
                                                    call.lisp.NextArg(call.args));
    std::optional<std::int64_t> limitSeconds;
    if (limit.carType == lisp::ctInteger) limitSeconds = limit.carInt;
    std::optional<std::string> key = desktop.host.ScriptedAnswer(host::Prompt::ReadKey);
    if (!key) key = WaitForKey(desktop, limitSeconds);
    call.result = lisp::MakeString(*key);
    lisp::RestoreInputBlock(desktop.host, desktop.player);
}

}  // namespace

std::vector<lisp::BuiltinRow> KeyRows() {
    return {{"key", Key}, {"readkey", ReadKey}};
}

}  // namespace automation
