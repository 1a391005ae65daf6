// The standard registration list: every standard built-in name with its attribute, in
// registration order, and the records a program uses to add its own names and global
// variables (Embedding.h). Interpreter initialisation enters the standard names first, then
// the program's names, then its globals (in the player: 106 + 36 + 28 = 170 symbols).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Cell.h"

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

}  // namespace lisp
