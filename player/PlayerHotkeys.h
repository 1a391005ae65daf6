// The player's hotkeys: registered from *hotkeys* whenever an evaluation ends; a hotkey pressed
// while the player idles runs its entry's action once the person has let go of its modifiers.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>

#include "Host.h"
#include "Hotkeys.h"
#include "Interpreter.h"
#include "Timer.h"

namespace player {

class PlayerHotkeys {
  public:
    // runAction evaluates the action of the entry at a position of *hotkeys* with that text.
    using ActionRunner = std::function<void(std::size_t position, const std::string& text)>;
    PlayerHotkeys(host::Host& host, ActionRunner runAction);

    // Registers what *hotkeys* asks for; an "Err:" box for each one refused.
    void Register(lisp::Interpreter& lisp, const std::string& boxCaption);
    // Lets go of them all (a fresh interpreter registers its own).
    void Clear();
    // WM_HOTKEY while idle.
    void Pressed(int id);

  private:
    void Tick();

    host::Host& host_;
    ActionRunner runAction_;
    automation::HotkeyRegistry registry_;
    gui::Timer releaseWait_;
    int pendingId_ = 0;
    DWORD pressedAt_ = 0;
};

}  // namespace player
