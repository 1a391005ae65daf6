// click, set-origin and the pointer, caret and foreground-window position read-outs.
#include <cstdint>

#include "BuiltinRows.h"
#include "Desktop.h"
#include "InputBlock.h"
#include "Interpreter.h"
#include "JString.h"

namespace automation {
namespace {

// Screen arithmetic wraps around like the interpreter's integers.
int WrapAdd(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// A negative coordinate counts from the right or bottom edge.
int FromEdge(int coordinate, int screenSize) {
    return coordinate < 0 ? WrapAdd(coordinate, screenSize) : coordinate;
}

void ClickButton(host::Host& host, const lisp::Cell& button) {
    if (button.carType != lisp::ctString) return;
    const std::string name = jstr::JUpperCase(button.carText.str());
    host::MouseButton which;
    if (name == "L") {
        which = host::MouseButton::Left;
    } else if (name == "R") {
        which = host::MouseButton::Right;
    } else if (name == "M") {
        which = host::MouseButton::Middle;
    } else {
        return;
    }
    host.SendMouseButton(which, true);
    host.SendMouseButton(which, false);
}

void Click(lisp::BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 2, 3, call.args);
    Desktop desktop = DesktopOf(call);
    const int x =
        FromEdge(call.lisp.EvalNextArgOfType(call.name, lisp::ctInteger, call.args).carInt,
                 desktop.player.ScreenWidth);
    const int y =
        FromEdge(call.lisp.EvalNextArgOfType(call.name, lisp::ctInteger, call.args).carInt,
                 desktop.player.ScreenHeight);
    const lisp::Cell button =
        call.args.carType == lisp::ctList ? call.lisp.EvalNextArg(call.args) : lisp::MakeNil();
    lisp::LiftInputBlock(desktop.host, desktop.player);
    desktop.host.MovePointer(WrapAdd(x, desktop.player.OriginX),
                             WrapAdd(y, desktop.player.OriginY));
    ClickButton(desktop.host, button);
    lisp::RestoreInputBlock(desktop.host, desktop.player);
    AfterActionPause(desktop);
}

void SetOrigin(lisp::BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 2, 2, call.args);
    const int x = call.lisp.EvalNextArgOfType(call.name, lisp::ctInteger, call.args).carInt;
    const int y = call.lisp.EvalNextArgOfType(call.name, lisp::ctInteger, call.args).carInt;
    session::PlayerState& player = PlayerOf(call);
    player.OriginX = x;
    player.OriginY = y;
}

void GetMouseXPos(lisp::BuiltinCall& call) {
    call.result = lisp::MakeInteger(call.lisp.GetHost().PointerPosition().x);
}

void GetMouseYPos(lisp::BuiltinCall& call) {
    call.result = lisp::MakeInteger(call.lisp.GetHost().PointerPosition().y);
}

void GetCaretXPos(lisp::BuiltinCall& call) {
    Desktop desktop = DesktopOf(call);
    call.result = lisp::MakeInteger(CaretScreenPos(desktop).x);
}

void GetCaretYPos(lisp::BuiltinCall& call) {
    Desktop desktop = DesktopOf(call);
    call.result = lisp::MakeInteger(CaretScreenPos(desktop).y);
}

// The foreground window's outer rectangle; nil when it cannot be read.
template <int host::Rect::*Edge>
void ForegroundWindowEdge(lisp::BuiltinCall& call) {
    host::Host& host = call.lisp.GetHost();
    host::Rect rect;
    call.result = host.WindowRect(host.ForegroundWindow(), rect) ? lisp::MakeInteger(rect.*Edge)
                                                                 : lisp::MakeNil();
}

}  // namespace

std::vector<lisp::BuiltinRow> MouseRows() {
    return {
        {"click", Click},
        {"set-origin", SetOrigin},
        {"get-mouse-x-pos", GetMouseXPos},
        {"get-mouse-y-pos", GetMouseYPos},
        {"get-caret-x-pos", GetCaretXPos},
        {"get-caret-y-pos", GetCaretYPos},
        {"get-window-x-pos", ForegroundWindowEdge<&host::Rect::left>},
        {"get-window-y-pos", ForegroundWindowEdge<&host::Rect::top>},
    };
}

}  // namespace automation
