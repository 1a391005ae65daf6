#include "Commands.h"

#include <cstdio>
#include <stdexcept>

#include "HeldInput.h"
#include "Input.h"
#include "MouseButtons.h"
#include "Timing.h"
#include "WindowSettle.h"
#include "WindowsLookup.h"

namespace tdriver {

namespace {

constexpr int kDefaultTimeoutMs = 5000;
constexpr int kDefaultTypeHoldMs = 10;
constexpr int kDefaultKeyHoldMs = 60;
constexpr DWORD kActivateSettleMs = 100;

// Answers go out as raw bytes: Shift-JIS texts must reach the caller unchanged.
void Answer(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int Timeout(const Args& args) {
    return args.IntOption("timeout", kDefaultTimeoutMs);
}

// Positional 0 is the window title; --class and --any refine it.
WindowQuery TargetQuery(const Args& args) {
    return {args.Positional(0, "TITLE"), args.Option("class", ""), args.Flag("any")};
}

// The window, and the control named by positional 1; both waited for up to --timeout.
HWND TargetWindow(const Args& args) {
    return WaitForTopWindow(TargetQuery(args), Timeout(args));
}

HWND TargetControl(const Args& args) {
    return WaitForControl(TargetQuery(args), args.Positional(1, "CONTROL"), Timeout(args));
}

HWND TargetWindowOrControl(const Args& args) {
    return args.PositionalCount() > 1 ? TargetControl(args) : TargetWindow(args);
}

RECT ScreenRect(HWND hwnd) {
    RECT rect{};
    if (!GetWindowRect(hwnd, &rect)) throw std::runtime_error("GetWindowRect failed");
    return rect;
}

std::string FormatRect(const RECT& rect) {
    return std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
           std::to_string(rect.right) + " " + std::to_string(rect.bottom);
}

void RunFind(const Args& args) {
    args.ExpectPositionals(1, 1);
    Answer(FormatHandle(TargetWindow(args)));
}

void RunWaitGone(const Args& args) {
    args.ExpectPositionals(1, 1);
    const WindowQuery query = TargetQuery(args);
    if (!PollUntil(Timeout(args), [&] { return FindTopWindow(query) == nullptr; })) {
        throw std::runtime_error(DescribeQuery(query) + " still there after " +
                                 std::to_string(Timeout(args)) + " ms");
    }
}

// Wine moves the foreground itself, with or without a window manager; check that it did.
void RunActivate(const Args& args) {
    args.ExpectPositionals(1, 1);
    HWND hwnd = TargetWindow(args);
    bool done = PollUntil(Timeout(args), [&] {
        if (IsIconic(hwnd)) ShowWindow(hwnd, SW_RESTORE);
        SetForegroundWindow(hwnd);
        Sleep(kActivateSettleMs);
        return GetForegroundWindow() == hwnd;
    });
    if (!done) throw std::runtime_error("the window did not come to the foreground");
}

void RunRect(const Args& args) {
    args.ExpectPositionals(1, 2);
    Answer(FormatRect(ScreenRect(TargetWindowOrControl(args))));
}

void RunText(const Args& args) {
    args.ExpectPositionals(1, 2);
    Answer(WindowText(TargetWindowOrControl(args)));
}

void RunSetText(const Args& args) {
    args.ExpectPositionals(3, 3);
    HWND control = TargetControl(args);
    const std::string text = args.Positional(2, "TEXT");
    if (!SendBounded(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()))) {
        throw std::runtime_error("the control refused WM_SETTEXT");
    }
}

int Coordinate(const Args& args, size_t n, const char* what) {
    return ParseInt(args.Positional(n, what), what);
}

void RunClick(const Args& args) {
    args.ExpectPositionals(2, 2);
    Click(Coordinate(args, 0, "X"), Coordinate(args, 1, "Y"), args.Flag("right"));
}

void RunClickControl(const Args& args) {
    args.ExpectPositionals(2, 2);
    RECT rect = ScreenRect(TargetControl(args));
    Click((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2, args.Flag("right"));
}

void RunType(const Args& args) {
    args.ExpectPositionals(1, 1);
    TypeText(args.Positional(0, "TEXT"), args.IntOption("hold", kDefaultTypeHoldMs));
}

void RunKeys(const Args& args) {
    args.ExpectPositionals(1, 1);
    const int hold = args.IntOption("hold", kDefaultKeyHoldMs);
    for (const KeyChord& chord : ParseKeyList(args.Positional(0, "VK list"))) {
        PressChord(chord, hold);
    }
}

void RunKeyDown(const Args& args) {
    args.ExpectPositionals(1, 1);
    KeyDown(ParseKey(args.Positional(0, "VK")));
}

void RunKeyUp(const Args& args) {
    args.ExpectPositionals(1, 1);
    KeyUp(ParseKey(args.Positional(0, "VK")));
}

void RunChildren(const Args& args) {
    args.ExpectPositionals(1, 1);
    for (const ControlInfo& control : ListControls(TargetWindow(args), ControlTexts::Read)) {
        Answer(control.className + ":" + std::to_string(control.classIndex) + " #" +
               std::to_string(control.id) + " " + FormatRect(ScreenRect(control.hwnd)) +
               (IsWindowVisible(control.hwnd) ? " visible " : " hidden ") + control.text);
    }
}

void RunWaitText(const Args& args) {
    args.ExpectPositionals(3, 3);
    const int timeout = Timeout(args);
    HWND control = TargetControl(args);
    const std::string expected = args.Positional(2, "TEXT");
    std::string last;
    if (!PollUntil(timeout, [&] { return (last = WindowText(control)) == expected; })) {
        throw std::runtime_error("the text is still \"" + last + "\" after " +
                                 std::to_string(timeout) + " ms");
    }
}

void RunClose(const Args& args) {
    args.ExpectPositionals(1, 1);
    if (!PostMessageA(TargetWindow(args), WM_CLOSE, 0, 0)) {
        throw std::runtime_error("could not post WM_CLOSE");
    }
}

void RunMove(const Args& args) {
    args.ExpectPositionals(3, 3);
    if (!SetWindowPos(TargetWindow(args), nullptr, Coordinate(args, 1, "LEFT"),
                      Coordinate(args, 2, "TOP"), 0, 0,
                      SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE)) {
        throw std::runtime_error("could not move the window");
    }
}

void RunForeground(const Args& args) {
    args.ExpectPositionals(0, 0);
    HWND hwnd = GetForegroundWindow();
    if (!hwnd) throw std::runtime_error("no foreground window");
    Answer(FormatHandle(hwnd) + " " + WindowText(hwnd));
}

}  // namespace

const std::vector<Command>& Commands() {
    // Every command that names a window accepts --class, --any and --timeout.
    const std::vector<std::string> window{"class", "timeout"};
    const std::vector<std::string> hold{"hold"};
    static const std::vector<Command> commands = {
        {"find", "TITLE [--class CLS] [--any] [--timeout MS]", {"any"}, window, RunFind},
        {"wait-gone", "TITLE [--class CLS] [--any] [--timeout MS]", {"any"}, window, RunWaitGone},
        {"activate", "TITLE", {"any"}, window, RunActivate},
        {"rect", "TITLE [CONTROL]", {"any"}, window, RunRect},
        {"text", "TITLE [CONTROL]", {"any"}, window, RunText},
        {"settext", "TITLE CONTROL TEXT", {"any"}, window, RunSetText},
        {"click", "X Y [--right]", {"right"}, {}, RunClick},
        {"click-control", "TITLE CONTROL [--right]", {"any", "right"}, window, RunClickControl},
        {"type", "TEXT [--hold MS]", {}, hold, RunType},
        {"keys", "VK[,VK...] [--hold MS]", {}, hold, RunKeys},
        {"key-down", "VK", {}, {}, RunKeyDown},
        {"key-up", "VK", {}, {}, RunKeyUp},
        {"children", "TITLE", {"any"}, window, RunChildren},
        {"wait-text", "TITLE CONTROL TEXT [--timeout MS]", {"any"}, window, RunWaitText},
        {"close", "TITLE", {"any"}, window, RunClose},
        {"move", "TITLE LEFT TOP", {"any"}, window, RunMove},
        {"foreground", "", {}, {}, RunForeground},
        {"mouse-down", "X Y [--right]", {"right"}, {}, RunMouseDown},
        {"mouse-up", "[--right]", {"right"}, {}, RunMouseUp},
        {"held", "[--until TEXT] [--timeout MS]", {}, {"until", "timeout"}, RunHeld},
        {"taskbar", "TITLE [--class CLS]", {}, window, RunTaskbar},
        {"settle", "TITLE [--ms N] [--timeout MS]", {"any"}, {"class", "timeout", "ms"}, RunSettle},
    };
    return commands;
}

}  // namespace tdriver
