// The names a desktop program adds to the interpreter, in registration order after the
// standard ones: the 35 automation names, then the 28 global constants and variables.
#pragma once

#include <string>
#include <vector>

#include "PlayerState.h"
#include "Registry.h"

namespace automation {

// The 35 automation names (attribute saAutomation).
const std::vector<lisp::RegisteredName>& AutomationRegistration();
// The initial *editor*: the settings' editor, or Notepad when they name none.
std::string EditorSetting(const session::Settings& settings);
// The 28 global constants and variables, initial values taken from the settings.
std::vector<lisp::GlobalVariable> GlobalRegistration(const session::Settings& settings);

}  // namespace automation
