// What the macro menu and the input form keep between a built-in's call and the window's events
// (a menu click, a key in the grid): owned by the player's window, reached through
// PlayerWindow::MenuForm().
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Cell.h"

namespace automation {

struct WindowPlace {
    int top = 0;
    int left = 0;
};

struct MenuFormState {
    // The macro menu of the last build.
    std::vector<lisp::Cell> MenuActions;  // the entries' actions, in menu order
    int MenuItemCount = 0;
    int MenuChoice = -1;  // the item chosen; -1 while open-menu waits for one
    // While open-menu waits, a click only records the choice; otherwise it runs the action.
    bool MenuWaiting = false;
    // Where the player's window idled before show-menu moved it under the pointer: it goes back
    // there when an item is clicked, before the action runs (whose clicks may land there).
    std::optional<WindowPlace> IdlePlace;
    // The input form's history: the entries loaded, the one shown (-1: none) and how many of
    // them the history file keeps.
    std::vector<std::string> HistoryList;
    int HistoryPos = -1;
    int HistoryCount = 0;
};

}  // namespace automation
