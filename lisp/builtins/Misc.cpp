// format, beep, blockinput, sleep, quit and __version.
#include <algorithm>

#include "ArgumentText.h"
#include "FormatText.h"
#include "InputBlock.h"
#include "Interpreter.h"
#include "SystemBuiltins.h"

namespace lisp {

namespace {

constexpr const char* kCreditLine = "Copyright (C) the Tolvex developers";

// An optional integer argument: the default when it is absent or written as nil.
int IntegerOr(BuiltinCall& call, int fallback) {
    const Cell arg = call.lisp.NextArg(call.args);
    if (WrittenAsNil(arg)) return fallback;
    return call.lisp.EvalArgOfType(call.name, ctInteger, arg).carInt;
}

// The format text is the first argument as written: a text literal's text, a symbol's own
// name, the empty text for anything else.
std::string FormatTextAsWritten(const Cell& arg) {
    return arg.carType == ctString || arg.carType == ctSymbol ? arg.carText.str() : std::string();
}

void Format(BuiltinCall& call) {
    Interpreter& lisp = call.lisp;
    lisp.CheckArgCount(call.name, 2, 4, call.args);
    const int valueCount = lisp.ListLength(call.args) - 1;
    const std::string format = FormatTextAsWritten(lisp.NextArg(call.args));
    std::vector<FormatValue> values;
    for (int i = 0; i < valueCount; ++i) {
        const Cell value = lisp.EvalNextArgOfType(call.name, ctInteger | ctString, call.args);
        FormatValue formatValue;
        formatValue.isText = value.carType == ctString;
        formatValue.integer = value.carInt;
        formatValue.text = value.carText.str();
        values.push_back(std::move(formatValue));
    }
    call.result = MakeString(FormatValues(format, values));
}

// (beep [frequency [duration]]): 2000 Hz and 1000 ms by default; the frequency is kept within
// 37..32767 Hz. A negative duration sounds nothing (the platform would take it as weeks).
void Beep(BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 0, 2, call.args);
    const int frequency = std::clamp(IntegerOr(call, 2000), 37, 32767);
    const int duration = std::max(IntegerOr(call, 1000), 0);
    call.lisp.GetHost().Beep(frequency, duration);
}

// (blockinput [seconds]): 10 s when absent, nil or negative; 0 ends the block at once.
void Blockinput(BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 0, 1, call.args);
    int seconds = IntegerOr(call, 10);
    if (seconds < 0) seconds = 10;
    SetInputBlock(call.lisp.GetHost(), call.Context<session::PlayerState>(), seconds);
}

// (sleep [ms]): arguments are not counted and only the first is used; one second by default.
// A negative wait is no wait (the platform would take it as weeks or for ever).
void Sleep(BuiltinCall& call) {
    const int ms = std::max(IntegerOr(call, 1000), 0);
    call.lisp.GetHost().Sleep(ms);
}

// Arguments are neither counted nor evaluated.
void Quit(BuiltinCall& call) {
    call.result.carType = ctQuit;
}

void Version(BuiltinCall& call) {
    call.result = MakeString(call.lisp.InterpreterBanner() + "  " + kCreditLine);
}

}  // namespace

std::vector<BuiltinRow> FormatRows() {
    return {{"format", Format}};
}

std::vector<BuiltinRow> MiscRows() {
    return {
        {"beep", Beep}, {"blockinput", Blockinput}, {"sleep", Sleep},
        {"quit", Quit}, {"__version", Version},
    };
}

}  // namespace lisp
