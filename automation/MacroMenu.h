// The macro menu: built from *menu*, and what a click on one of its items does.
#pragma once

#include <string_view>

#include "Automation.h"
#include "Builtins.h"
#include "Interpreter.h"
#include "MenuFormState.h"

namespace automation {

struct Desktop;
class PlayerWindow;

// Replaces the menu's items by one per entry of *menu* (caption first, the rest its action).
// An entry that is not a list, or whose caption is no string, raises the type error under the
// given name; the entries before it stay in the menu.
void BuildMacroMenu(lisp::BuiltinCall& call, Desktop& desktop);

// show-menu called by the program itself (the tray icon's double-click): no text is read for
// it, so it takes no cells however often it runs.
void ShowMacroMenu(lisp::Interpreter& lisp, AutomationContext& context);

// A click on item `index` (0-based) of the window's menu: unless open-menu waits for a choice,
// the window goes back to where it idled before show-menu dropped the menu, and the entry's
// action is evaluated; an error it raises escapes before the choice is recorded.
void MenuItemClicked(lisp::Interpreter& lisp, PlayerWindow& window, int index);

}  // namespace automation
