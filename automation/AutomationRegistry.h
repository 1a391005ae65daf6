// The names a desktop program adds to the interpreter, in registration order after the
// standard ones: the 34 automation names, then the 27 global constants and variables.
#pragma once

#include <vector>

#include "PlayerState.h"
#include "Registry.h"

namespace automation {

// The 34 automation names (attribute saAutomation).
const std::vector<lisp::RegisteredName>& AutomationRegistration();
// The 27 global constants and variables, initial values taken from the settings.
std::vector<lisp::GlobalVariable> GlobalRegistration(const session::Settings& settings);

}  // namespace automation
