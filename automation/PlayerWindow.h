// The player's own main window as the automation built-ins see it: the second seam besides
// host::Host. Tolvex implements it with its real window; a program without a main window (vesk)
// implements it headless and answers HasMainWindow() with false.
#pragma once

namespace automation {

class PlayerWindow {
  public:
    virtual ~PlayerWindow() = default;

    // False when the program has no main window: set-position and minimize then fail with a
    // report naming the function, and activate-window skips the click on its own window.
    virtual bool HasMainWindow() const = 0;

    // The main window's outer position in screen pixels.
    virtual int Top() const = 0;
    virtual int Left() const = 0;
    virtual void SetTop(int top) = 0;
    virtual void SetLeft(int left) = 0;

    // Minimises the application (true) or restores it (false).
    virtual void FormMinimize(bool minimize) = 0;
    // Stay-on-top form style (true) or the normal one (false).
    virtual void StayOnTop(bool onTop) = 0;
    // Processes the player's pending window messages.
    virtual void AppliProcess() = 0;
};

}  // namespace automation
