// Arithmetic plans: a form made only of integer rules (Builtins.h), integers written in place
// and variables is analysed once into a flat list of nodes, so that evaluating it again builds
// no value cells and walks no argument lists. Internal to the interpreter.
//
// A plan is used only when it gives exactly what evaluating the form as written would give:
// every name must still find the same built-in and every variable hold an integer, and the
// evaluation bound must not be reached inside (Interpreter::PlanHolds); otherwise the form is
// evaluated as written, which makes the same report it always did. A plan stays valid while the
// cells it was made from are unchanged (they are only ever rewritten by a reset of the store).
#pragma once

#include <cstdint>

#include "Builtins.h"

namespace lisp {

struct PlanNode {
    enum Kind : std::int32_t { kLiteral, kVariable, kRule };
    Kind kind = kLiteral;
    std::int32_t value = 0;      // kLiteral: the integer
    std::int32_t name = 0;       // kVariable, kRule: the folded name index
    std::int32_t symbol = 0;     // kRule: the built-in's symbol; kVariable: found by PlanHolds
    std::int32_t attribute = 0;  // kRule: the symbol's attribute when planned
    std::int32_t count = 0;      // kRule: its arguments, each a node tree that follows it
    IntegerRule rule;            // kRule
};

struct PlanSlot {
    std::uint32_t epoch = 0;  // the plans' epoch it was made in; 0: not looked at yet
    std::int32_t first = -1;  // its first node; -1: the form has no plan
    std::int32_t size = 0;
    std::int32_t levels = 0;  // how deep the evaluation as written would nest below the form
};

}  // namespace lisp
