// Form plans: what the interpreter learns of a form the second time it evaluates it, so that
// evaluating it again walks no argument lists and looks up no built-in rows. (Most forms of a
// start-up script are evaluated once: planning those would cost more than it saves.) Planned are
// `setq`, `if`, `cond`, `incf`, `decf`, calls of user functions, the type tests (`not`,
// `numberp`: Builtins.h) and nests of integer rules, in which a string measure of a variable
// (`(length s)`) is read straight from the variable; an element that is none of these is
// evaluated as written when its turn comes. Internal to the interpreter.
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
// - a form's plan (FormPlanner's slots and nodes): every plan is dropped when a cell at or below
//   the highest cell any plan was made from is written (Interpreter::MutableCell) or freed by a
//   collection, and when the store is reset; a plan whose head, call or setq target no longer holds
//   (PlanHolds) is not run, and the form is evaluated as written.
// - the symbol a name found (NameMemo, in plan nodes): valid while the symbol table's lookup
//   epoch is unchanged; it moves on when a symbol enters or leaves the hash index and when the
//   binding level changes.
// - a list's length (CellHeap): dropped when any cell is written or freed, or the heap is reset.
// - a function definition's parameters and body (Interpreter::ShapeOf): kept by the
//   definition's holder cell, which a new definition changes; dropped when a collection frees
//   the holder and when the store is reset.
// - the built-in row of a spelling (NameTable::Dispatch): used only while the name's attribute
//   is the one it was found for; the rows never change once the interpreter is built.
// - a name's indices (with its Text) and the reader's one-byte token texts: names are only
//   spellings, valid as long as the interpreter.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Builtins.h"
#include "Cell.h"

#ifndef TOLVEX_FORM_PLANS
#define TOLVEX_FORM_PLANS 1
#endif

namespace lisp {

class Interpreter;
struct BuiltinEntry;

inline constexpr bool kFormPlans = TOLVEX_FORM_PLANS != 0;

// The symbol a name found (any attribute), remembered while no lookup could find another: valid
// while the symbol table's lookup epoch is the one it was found in.
struct NameMemo {
    std::uint64_t epoch = 0;  // 0: not found yet
    std::int32_t symbol = 0;
};

// A planned form's head: its folded name index and what it found when planned.
struct PlannedHead {
    std::int32_t name = 0;
    std::int32_t symbol = 0;
    std::int32_t attribute = 0;
    NameMemo found;  // what `name` finds now
};

struct PlanNode {
    enum Kind : std::int32_t {
        kRule,       // a form applying an integer rule; its arguments' nodes follow it
        kLiteral,    // an integer written in place as a rule's argument
        kVariable,   // a variable written as a rule's argument
        kElement,    // anything else, evaluated as written
        kSetq,       // (setq variable value); the value's nodes follow it
        kIf,         // (if test then [else]); the test's nodes follow it, then the branches'
        kCall,       // a call of a user function; its arguments' nodes follow it
        kMeasure,    // (built-in variable) as a rule's argument, for a built-in with a string
                     // measure (BuiltinRow); the variable's kVariable node follows it
        kPredicate,  // (built-in value) for a built-in with a type test; the value's nodes
                     // follow it
        kCond,       // (cond clause...); each clause's kClause node follows, in turn
        kClause,     // a clause of cond; its test's nodes follow it
        kStep,       // (incf variable) or (decf variable)
    };
    Kind kind = kElement;
    // The element's cell as written (kRule and kPredicate planned as the whole form: 0; kClause:
    // the clause) and where it is written. Not kSetq, kIf, kCall, kCond, kStep.
    std::int32_t cell = 0;
    LocationId location = 0;
    PlannedHead head;  // kRule, kSetq, kIf, kCall, kMeasure, kPredicate, kCond, kStep

    struct Rule {
        IntegerRule rule;
        std::int32_t headCell = 0;   // its name as written names the routine in reports
        std::int32_t arguments = 0;  // how many
        std::int32_t nodes = 0;      // its node and its arguments' nodes
    };
    struct Variable {
        std::int32_t name = 0;  // folded name index
        NameMemo found;
    };
    struct Setq {
        std::int32_t variableCell = 0;
        std::int32_t exactName = 0;  // the variable's name index as written
        Variable variable;           // its folded name, what it finds
    };
    struct If {
        std::int32_t thenCell = 0;
        bool hasElse = false;
        std::int32_t thenAt = 0;  // how far on from the if's node the then branch's nodes start
        std::int32_t elseAt = 0;  // the same for the else branch
    };
    struct Predicate {
        TypeTest test = nullptr;
        std::int32_t nodes = 0;  // its node and its value's nodes
    };
    struct Clause {
        std::int32_t length = 0;  // the clause's elements: its test and its forms
        std::int32_t nodes = 0;   // its node and its test's nodes
    };
    struct Step {
        Variable variable;
        std::int32_t delta = 0;  // 1 or -1
    };
    Rule rule;                        // kRule
    std::int32_t literal = 0;         // kLiteral: the integer
    Variable variable;                // kVariable
    Setq setq;                        // kSetq
    If branches;                      // kIf
    std::int32_t arguments = 0;       // kCall and kCond: how many arguments or clauses
    StringMeasure measure = nullptr;  // kMeasure
    Predicate predicate;              // kPredicate
    Clause clause;                    // kClause
    Step step;                        // kStep
};

// Makes the plans of one interpreter and forgets them when their cells change; it owns their
// tables. PlanRunner, a base of the interpreter, checks and runs them, reaching the tables and
// the interpreter at one address: a second base pointer live in those loops costs instructions.
class FormPlanner {
  public:
    // Before a heap cell is written.
    void CellWritten(int index) {
        if (index <= plannedHigh_) Forget();
    }
    void Forget();

  private:
    struct Slot {
        std::uint32_t epoch = 0;  // the plans' epoch it was made in; 0: not made yet
        std::int32_t first = -1;  // its first node; -1: the form has no plan
        std::uint32_t seen = 0;   // the plans' epoch the form was first evaluated in
    };

    friend class PlanRunner;

    // PlanOf of a form without a plan made in this epoch: none the first time it is evaluated,
    // the plan made the second time.
    std::int32_t PlanOnSecondSight(Interpreter& lisp, const Cell& form, Slot& slot);
    // PlanOf of a form in a cell past the slots made so far: they grow to cover it.
    std::int32_t PlanOutsideSlots(Interpreter& lisp, const Cell& form);
    void MakePlan(Interpreter& lisp, const Cell& form, Slot& slot);
    bool PlanSpecialForm(Interpreter& lisp, const Cell& form);
    bool PlanSetqOrIf(Interpreter& lisp, const Cell& form, PlanNode node);
    bool PlanCond(Interpreter& lisp, const Cell& form, PlanNode node);
    bool PlanStep(Interpreter& lisp, const Cell& form, PlanNode node);
    bool PlanCall(Interpreter& lisp, const Cell& form);
    bool PlanPredicate(Interpreter& lisp, const Cell& form, int cell);
    bool PlanRule(Interpreter& lisp, const Cell& form, int cell, bool integerNeeded);
    bool PlanMeasure(Interpreter& lisp, const Cell& form, int cell);
    void PlanArgument(Interpreter& lisp, int cell, bool integerNeeded);
    void NotePlanned(std::initializer_list<int> cells);
    static int HeadSymbol(Interpreter& lisp, const Cell& head);
    static PlanNode HeadNode(Interpreter& lisp, PlanNode::Kind kind, const Text& name, int index);
    // The built-in a form's head names, when its symbol has one of the two attributes.
    struct BuiltinHead {
        int index = 0;  // the head's symbol
        int attribute = 0;
        const BuiltinEntry* row = nullptr;  // null: no such built-in, or another attribute
    };
    static BuiltinHead BuiltinHeadOf(Interpreter& lisp, const Cell& head, int attribute,
                                     int otherAttribute);

    std::vector<PlanNode> nodes_;
    std::vector<Slot> slots_ = std::vector<Slot>(1);  // by cell; made as far as forms are met
    std::uint32_t slotTop_ = 0;                       // the last cell with a slot
    std::uint32_t epoch_ = 1;
    int plannedHigh_ = 0;  // the highest cell any plan was made from
    int running_ = 0;      // plans running now
};

}  // namespace lisp
