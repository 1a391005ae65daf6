// Embedding: what a program adds to the bare interpreter. Every part is optional: with none of
// them the interpreter knows the standard names alone and needs nothing of a desktop.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Builtins.h"
#include "Registry.h"

namespace lisp {

// Where the evaluator's break check reads its key and whether it is paused; both stay the
// program's (it changes them while scripts run). Unset: Escape, never paused.
struct BreakCheck {
    const int* key = nullptr;      // virtual-key code
    const bool* paused = nullptr;  // true: no question between steps (an open input form)
};

struct Embedding {
    BuiltinTables tables;               // the handlers of the built-in names
    std::vector<RegisteredName> names;  // entered after the standard names, in this order
    // The global constants and variables entered at every initialisation, after the names.
    std::function<std::vector<GlobalVariable>()> globals;
    std::function<void()> onInit;  // runs at every initialisation, before the names
    // Turns a script file into the file to read instead (an external converter); nullopt when
    // it could not, and loading then fails as for a missing file. Unset: files are read as named.
    std::function<std::optional<std::string>(const std::string& name)> convertScript;
    BreakCheck breakCheck;
};

}  // namespace lisp
