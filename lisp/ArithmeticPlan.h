// Arithmetic plans: a form made only of integer rules (Builtins.h), integers written in place
// and variables, or a `setq` of such a form, of a variable or of an atom, is analysed once into
// a flat list of nodes, so that evaluating it again builds no value cells and walks no argument
// lists. Internal to the interpreter.
//
// A plan is used only when it gives exactly what evaluating the form as written would give:
// every name must still find the same built-in or special form, every variable an arithmetic
// reads hold an integer, the setq's variable be one that setq would assign, and the evaluation
// bound must not be reached inside (Interpreter::PlanHolds); otherwise the form is evaluated as
// written, which makes the same report it always did. Nothing a plan evaluates can change the
// symbols, so what PlanHolds finds still holds when the value is stored. A plan stays valid
// while the cells it was made from are unchanged (they are only ever rewritten by a reset of the
// store).
#pragma once

#include <cstdint>

#include "Builtins.h"

namespace lisp {

struct PlanNode {
    enum Kind : std::int32_t { kLiteral, kVariable, kRule, kSetq, kTarget };
    Kind kind = kLiteral;
    std::int32_t value = 0;      // kLiteral: the integer; kTarget: the name's exact index
    std::int32_t name = 0;       // all but kLiteral: the folded name index
    std::int32_t symbol = 0;     // kRule, kSetq: the head's symbol; else found by PlanHolds
    std::int32_t attribute = 0;  // kRule, kSetq: the head symbol's attribute when planned
    std::int32_t count = 0;      // kRule: its arguments, each a node tree that follows it
    std::int32_t cell = 0;       // kLiteral: the cell it is written in
    std::int32_t types = 0;      // kVariable: the value types it may hold
    IntegerRule rule;            // kRule
};
// A setq's plan is its kSetq node, the kTarget node of its variable, then its value's nodes.

struct PlanSlot {
    std::uint32_t epoch = 0;  // the plans' epoch it was made in; 0: not looked at yet
    std::int32_t first = -1;  // its first node; -1: the form has no plan
    std::int32_t size = 0;
    std::int32_t levels = 0;  // how deep the evaluation as written would nest below the form
};

}  // namespace lisp
