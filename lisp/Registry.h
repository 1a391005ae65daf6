// The fixed registration lists: every built-in name with its attribute, in registration order,
// and the global constants and variables with their initial values. Interpreter
// initialisation enters them in exactly this order (106 standard names, then 35 automation
// names, then 28 globals: 169 symbols).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Cell.h"
#include "PlayerState.h"

namespace lisp {

struct RegisteredName {
    std::string_view name;
    std::int32_t attribute;
};

struct GlobalVariable {
    std::string_view name;
    std::int32_t attribute;  // saConstant or saVariable
    Cell value;
};

// The 106 standard names: special forms and the general built-in groups.
const std::vector<RegisteredName>& StandardRegistration();
// The 35 automation names (attribute saAutomation).
const std::vector<RegisteredName>& AutomationRegistration();
// The initial *editor*: the settings' editor, or Notepad when they name none.
std::string EditorSetting(const Settings& settings);

// The 28 global constants and variables, initial values taken from the settings.
std::vector<GlobalVariable> GlobalRegistration(const Settings& settings);

}  // namespace lisp
