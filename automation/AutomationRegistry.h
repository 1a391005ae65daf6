// The names a desktop program adds to the interpreter, in registration order after the
// standard ones: the 36 automation names, then the 28 global constants and variables.
#pragma once

#include <string>
#include <vector>

#include "PlayerState.h"
#include "Registry.h"

namespace automation {

// The 36 automation names (attribute saAutomation): the 34 documented ones, then wait-window and
// show-menu.
const std::vector<lisp::RegisteredName>& AutomationRegistration();
// The initial *editor*: the settings' editor, or Notepad when they name none.
std::string EditorSetting(const session::Settings& settings);
// The 28 global constants and variables, initial values taken from the settings.
std::vector<lisp::GlobalVariable> GlobalRegistration(const session::Settings& settings);

}  // namespace automation
