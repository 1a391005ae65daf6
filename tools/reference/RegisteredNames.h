// Every name the interpreter registers at initialisation, with the kind a reader of the
// reference knows it by.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reference {

struct RegisteredEntry {
    std::string name;
    std::string_view kind;  // "special-form", "built-in", "automation", "constant", "variable"
};

// Functions first (standard, then automation), then the global variables; registration order.
std::vector<RegisteredEntry> RegisteredNames();

}  // namespace reference
