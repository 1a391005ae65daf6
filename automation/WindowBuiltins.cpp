// get-title, activate-window, wait-window, and the built-ins that move or minimise the player's
// own window.
#include "BuiltinRows.h"
#include "Desktop.h"
#include "Interpreter.h"
#include "TitleList.h"

namespace automation {
namespace {

// Offset of the click on the player's window, and of the window's corner from the pointer.
constexpr int kCornerOffset = 5;

const char kNoMainWindow[] = "プレーヤーのメインウィンドウがないため使えません";

void ForegroundTitle(lisp::BuiltinCall& call) {
    host::Host& host = call.lisp.GetHost();
    const std::string title = host.WindowTitle(host.ForegroundWindow());
    if (!title.empty()) call.result = lisp::MakeString(title);
}

// The first argument is looked at as written: absent or nil asks for the foreground window.
void GetTitle(lisp::BuiltinCall& call) {
    call.result = lisp::MakeNil();
    const lisp::Cell first = call.lisp.NextArg(call.args);
    if (first.carType == lisp::ctNil) {
        ForegroundTitle(call);
        return;
    }
    const int n = call.lisp.EvalArgOfType(call.name, lisp::ctInteger, first).carInt;
    if (n <= 0) return;
    call.result = lisp::MakeString(NthListedTitle(CollectWindowTitles(call.lisp.GetHost()), n));
}

// A click on the player's own window, under stay-on-top, with the pointer put back afterwards.
void ClickOwnWindow(Desktop& desktop) {
    desktop.window.StayOnTop(true);
    const host::Point saved = desktop.host.PointerPosition();
    desktop.host.MovePointer(desktop.window.Left() + kCornerOffset,
                             desktop.window.Top() + kCornerOffset);
    desktop.host.SendMouseButton(host::MouseButton::Left, true);
    desktop.host.SendMouseButton(host::MouseButton::Left, false);
    desktop.host.MovePointer(saved.x, saved.y);
    desktop.window.StayOnTop(false);
}

constexpr int kActivationAttempts = 5;
constexpr int kTakesInputMs = 1000;
constexpr int kRetryPauseMs = 100;

// Restores and brings the window forward until it is the foreground window and its thread has
// answered a message, a bounded number of times. The player's own messages are read after each
// try: the focus its window gives up is handled then, not while the keys that follow are sent.
bool BringForward(Desktop& desktop, host::WindowId target) {
    for (int attempt = 0; attempt < kActivationAttempts; ++attempt) {
        if (attempt > 0) desktop.host.Sleep(kRetryPauseMs);
        desktop.host.RestoreIfMinimized(target);
        desktop.host.SetForeground(target);
        const bool takesInput = desktop.host.TakesInput(target, kTakesInputMs);
        desktop.window.AppliProcess();
        if (takesInput && desktop.host.ForegroundWindow() == target) return true;
    }
    return false;
}

void ActivateWindow(lisp::BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 1, 1, call.args);
    const lisp::Cell title = call.lisp.EvalNextArgOfType(call.name, lisp::ctString, call.args);
    Desktop desktop = DesktopOf(call);
    const host::WindowId target = desktop.host.FindWindowByTitle(title.carText.str());
    if (target == 0) {
        call.result = lisp::MakeNil();
        return;
    }
    if (desktop.window.HasMainWindow()) {
        ClickOwnWindow(desktop);
        // The click activates the player's window when its messages are read: read them now,
        // or the next read would take the foreground back from the target.
        desktop.window.AppliProcess();
    }
    if (!BringForward(desktop, target)) call.result = lisp::MakeNil();
}

constexpr int kDefaultWindowWaitMs = 10000;

// t as soon as a window has exactly the title (the rule of activate-window), nil when the time
// (milliseconds, default 10 s; a negative time looks once) runs out; the break key is checked
// between looks.
void WaitWindow(lisp::BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 1, 2, call.args);
    const std::string title =
        call.lisp.EvalNextArgOfType(call.name, lisp::ctString, call.args).carText.str();
    int timeoutMs = kDefaultWindowWaitMs;
    if (call.args.carType == lisp::ctList) {
        timeoutMs = call.lisp.EvalNextArgOfType(call.name, lisp::ctInteger, call.args).carInt;
    }
    lisp::Interpreter& lisp = call.lisp;
    const bool found = lisp.GetHost().WaitForWindow(title, timeoutMs < 0 ? 0 : timeoutMs,
                                                    [&lisp] { lisp.AbortCheck(); });
    if (!found) call.result = lisp::MakeNil();
}

void RequireMainWindow(lisp::BuiltinCall& call, const PlayerWindow& window) {
    if (!window.HasMainWindow()) call.lisp.Fail(call.args.location, call.name, kNoMainWindow, {});
}

// Puts the window's corner 5 pixels left of and above the pointer, unless it is there already.
void MoveUnderPointer(Desktop& desktop) {
    const host::Point pointer = desktop.host.PointerPosition();
    const int top = pointer.y - kCornerOffset;
    const int left = pointer.x - kCornerOffset;
    if (desktop.window.Top() != top || desktop.window.Left() != left) {
        desktop.window.SetTop(top);
        desktop.window.SetLeft(left);
    }
}

// The argument is taken as written: nil or none, or a list (top left) of integer literals.
void SetPosition(lisp::BuiltinCall& call) {
    Desktop desktop = DesktopOf(call);
    const lisp::Cell position = call.lisp.NextArg(call.args);
    if (position.carType == lisp::ctNil) {
        RequireMainWindow(call, desktop.window);
        MoveUnderPointer(desktop);
        return;
    }
    call.lisp.CheckArgCount(call.name, 2, 2, position);
    const int top =
        call.lisp.CheckArgType(call.name, lisp::ctInteger, call.lisp.NthElement(1, position))
            .carInt;
    const int left =
        call.lisp.CheckArgType(call.name, lisp::ctInteger, call.lisp.NthElement(2, position))
            .carInt;
    RequireMainWindow(call, desktop.window);
    desktop.window.SetTop(top);
    desktop.window.SetLeft(left);
}

// Without an argument the player is minimised; with any argument (not evaluated) restored.
void Minimize(lisp::BuiltinCall& call) {
    Desktop desktop = DesktopOf(call);
    RequireMainWindow(call, desktop.window);
    desktop.window.FormMinimize(call.args.carType != lisp::ctList);
}

}  // namespace

std::vector<lisp::BuiltinRow> WindowRows() {
    return {
        {"get-title", GetTitle},     {"activate-window", ActivateWindow},
        {"wait-window", WaitWindow}, {"set-position", SetPosition},
        {"minimize", Minimize},
    };
}

}  // namespace automation
