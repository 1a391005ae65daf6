// The macro menu: built from *menu*, and what a click on one of its items does.
#pragma once

#include <string_view>

#include "Automation.h"
#include "Builtins.h"
#include "Interpreter.h"
#include "MenuFormState.h"

namespace automation {

struct Desktop;

// Replaces the menu's items by one per entry of *menu* (caption first, the rest its action).
// An entry that is not a list, or whose caption is no string, raises the type error under the
// given name; the entries before it stay in the menu.
void BuildMacroMenu(lisp::BuiltinCall& call, Desktop& desktop);

// show-menu called by the program itself (the tray icon's double-click): no text is read for
// it, so it takes no cells however often it runs.
void ShowMacroMenu(lisp::Interpreter& lisp, AutomationContext& context);

// A click on item `index` (0-based): unless open-menu waits for a choice, the entry's action is
// evaluated first; an error it raises escapes before the choice is recorded.
void MenuItemClicked(lisp::Interpreter& lisp, MenuFormState& menu, int index);

}  // namespace automation
