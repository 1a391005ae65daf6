// A shortcut menu shown at the pointer, such as the notification-area icon's.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Menu.h"

namespace gui {

class PopupMenu {
  public:
    PopupMenu();
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;
    ~PopupMenu();

    void add(const std::string& caption, std::function<void()> onClick);
    // Shows the menu at the pointer for owner, which is brought to the foreground first (else
    // the menu would not close on a click elsewhere), and runs the chosen item's handler once
    // the menu has closed.
    void track(HWND owner);

  private:
    HMENU menu_;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

}  // namespace gui
