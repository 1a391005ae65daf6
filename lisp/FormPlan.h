// Form plans: what the interpreter learns of a form the second time it evaluates it, so that
// evaluating it again walks no argument lists and looks up no built-in rows. (Most forms of a
// start-up script are evaluated once: planning those would cost more than it saves.) Planned are
// `setq`, `if`, calls of user functions and nests of integer rules (Builtins.h), in which a
// string measure of a variable (`(length s)`) is read straight from the variable; an element
// that is none of these is evaluated as written when its turn comes. Internal to the
// interpreter.
//
// A plan gives exactly what evaluating the form as written gives, reports included: before it
// runs, the form's head must still find the symbol it found when planned, with the same
// attribute (and setq's variable still be one setq may assign); a rule nested inside checks its
// head when its own turn comes, and is evaluated as written when the head finds something else.
// Every element takes its evaluation step, with its depth bound and break-key check, in the
// order written. Built with -DTOLVEX_FORM_PLANS=OFF there are no plans, and every form is
// evaluated as written.
//
// What the interpreter remembers, and what makes it forget:
// - a form's plan (plans_ and planNodes_): every plan is dropped when a cell at or below the
//   highest cell any plan was made from is written (Interpreter::MutableCell) and when the
//   store is reset; a plan whose head, call or setq target no longer holds (PlanHolds) is not
//   run, and the form is evaluated as written.
// - the symbol a name found (NameMemo, in plan nodes): valid while the symbol table's lookup
//   epoch is unchanged; it moves on when a symbol enters or leaves the hash index and when the
//   binding level changes.
// - a list's length (CellHeap): dropped when any cell is written or the heap is reset.
// - a function definition's parameters and body (Interpreter::ShapeOf): kept by the
//   definition's holder cell, which a new definition changes; dropped when the store is reset.
// - the built-in row of a spelling (NameTable::Dispatch): used only while the name's attribute
//   is the one it was found for; the rows never change once the interpreter is built.
// - a name's indices (with its Text) and the reader's one-byte token texts: names are only
//   spellings, valid as long as the interpreter.
#pragma once

#include <array>
#include <cstdint>

#include "Builtins.h"
#include "Cell.h"

#ifndef TOLVEX_FORM_PLANS
#define TOLVEX_FORM_PLANS 1
#endif

namespace lisp {

inline constexpr bool kFormPlans = TOLVEX_FORM_PLANS != 0;

// The symbol a name found (FindByName, any attribute), remembered while no lookup could find
// another: valid while the interpreter's lookup epoch is the one it was found in.
struct NameMemo {
    std::uint64_t epoch = 0;  // 0: not found yet
    std::int32_t symbol = 0;
};

struct PlanNode {
    enum Kind : std::int32_t {
        kRule,      // a form applying an integer rule; its arguments' nodes follow it
        kLiteral,   // an integer written in place as a rule's argument
        kVariable,  // a variable written as a rule's argument
        kElement,   // anything else, evaluated as written
        kSetq,      // (setq variable value); the value's nodes follow it
        kIf,        // (if test then [else]); the test's nodes follow it, then the branches'
        kCall,      // a call of a user function; its arguments' nodes follow it
        kMeasure,   // (built-in variable) as a rule's argument, for a built-in with a string
                    // measure (BuiltinRow); the variable's kVariable node follows it
    };
    Kind kind = kElement;
    // kRule, kSetq, kIf, kCall, kMeasure: the head's folded name index, and what it found when
    // planned.
    // kVariable: its folded name index.
    std::int32_t name = 0;
    std::int32_t symbol = 0;
    std::int32_t attribute = 0;
    std::int32_t value = 0;     // kLiteral: the integer; kSetq: the variable's exact name index
    std::int32_t variable = 0;  // kSetq: the variable's folded name index
    LocationId location = 0;    // kLiteral, kVariable: where it is written
    std::int32_t head = 0;      // kRule: the head's cell (its name as written names the routine)
    // kIf: count and size are how far on from its node the then and the else branch's start.
    std::int32_t count = 0;  // kRule: its arguments
    std::int32_t size = 0;   // kRule: its node and its arguments' nodes
    // The cells of elements as written. kRule (0 for the planned form itself), kLiteral,
    // kVariable, kElement, kMeasure: itself; kSetq: the variable and the value; kIf: the test
    // and the branches (0: no else branch).
    std::array<std::int32_t, 3> cells{};
    IntegerRule rule;                 // kRule
    StringMeasure measure = nullptr;  // kMeasure
    NameMemo found;                   // what `name` finds
    NameMemo variableFound;           // kSetq: what `variable` finds
};

struct PlanSlot {
    std::uint32_t epoch = 0;  // the plans' epoch it was made in; 0: not made yet
    std::int32_t first = -1;  // its first node; -1: the form has no plan
    std::uint32_t seen = 0;   // the plans' epoch the form was first evaluated in
};

}  // namespace lisp
