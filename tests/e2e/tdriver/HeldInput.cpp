#include "HeldInput.h"

#include <windows.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "Timing.h"
#include "WindowsLookup.h"

namespace tdriver {
namespace {

void Answer(const std::string& text) {
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

// The watched keys and buttons down now, by name, or "none".
std::string HeldNow() {
    const struct {
        int vk;
        const char* name;
    } watched[] = {{VK_LBUTTON, "LBUTTON"}, {VK_RBUTTON, "RBUTTON"}, {VK_MBUTTON, "MBUTTON"},
                   {VK_SHIFT, "SHIFT"},     {VK_CONTROL, "CONTROL"}, {VK_MENU, "MENU"}};
    std::string down;
    for (const auto& key : watched) {
        if (GetAsyncKeyState(key.vk) & 0x8000)
            down += (down.empty() ? "" : " ") + std::string(key.name);
    }
    return down.empty() ? "none" : down;
}

}  // namespace

// With --until, waits for that answer: a program's presses are seen some time after it makes
// them.
void RunHeld(const Args& args) {
    args.ExpectPositionals(0, 0);
    const std::string until = args.Option("until", "");
    std::string last = HeldNow();
    const int timeout = args.IntOption("timeout", 5000);
    if (!until.empty() && !PollUntil(timeout, [&] { return (last = HeldNow()) == until; })) {
        throw std::runtime_error("held is still \"" + last + "\" after " + std::to_string(timeout) +
                                 " ms");
    }
    Answer(last);
}

// The shell's rule: a visible top-level window gets a button unless it is owned or a tool
// window, and always when it asks for one.
void RunTaskbar(const Args& args) {
    args.ExpectPositionals(1, 1);
    const WindowQuery query{args.Positional(0, "TITLE"), args.Option("class", ""), true};
    HWND hwnd = WaitForTopWindow(query, args.IntOption("timeout", 5000));
    const LONG exStyle = GetWindowLongA(hwnd, GWL_EXSTYLE);
    const bool owned = GetWindow(hwnd, GW_OWNER) != nullptr;
    const bool button = IsWindowVisible(hwnd) &&
                        ((exStyle & WS_EX_APPWINDOW) || (!owned && !(exStyle & WS_EX_TOOLWINDOW)));
    Answer(button ? "button" : "none");
}

}  // namespace tdriver
