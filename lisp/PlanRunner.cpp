// Running form plans (FormPlanner.h says what a plan is and when it holds).
#include <cstddef>
#include <cstdint>

#include "IntegerRules.h"
#include "Interpreter.h"
#include "ScopedDepth.h"

namespace lisp {

// The value of an element (setq's value, if's test and branches, a function's argument) at its
// turn; at moves past its nodes. A nested rule's is PlanRuleValue's.
inline Cell PlanRunner::PlanValue(std::size_t& at) {
    const PlanNode& node = planner_.nodes_[at];
    if (node.kind == PlanNode::kRule) return PlanRuleValue(at);
    return Lisp().EvalElement(Lisp().CellAt(planner_.nodes_[at++].cell));
}

// Whether if's test, at its turn, gives anything but nil; at moves past its nodes. A nested
// rule's test is PlanRuleTest's.
inline bool PlanRunner::PlanTest(std::size_t& at) {
    const PlanNode& node = planner_.nodes_[at];
    if (node.kind == PlanNode::kRule) return PlanRuleTest(at);
    return Lisp().EvalElement(Lisp().CellAt(planner_.nodes_[at++].cell)).carType != ctNil;
}

// The planned form's value, for every kind but setq's. Its own evaluation step has been taken.
Cell PlanRunner::RunPlan(std::size_t first, const Cell& form) {
    const ScopedDepth running(planner_.running_, kMaxEvalDepth);
    const PlanNode& plan = planner_.nodes_[first];
    std::size_t at = first;
    switch (plan.kind) {
        case PlanNode::kIf: {
            const int thenBranch = plan.branches.thenCell;
            const bool hasElse = plan.branches.hasElse;
            const std::size_t thenAt = first + static_cast<std::size_t>(plan.branches.thenAt);
            const std::size_t elseAt = first + static_cast<std::size_t>(plan.branches.elseAt);
            if (PlanTest(++at)) return PlanValue(at = thenAt);
            if (!hasElse) return ElseOmitted(Lisp().CellAt(thenBranch), form.location);
            return PlanValue(at = elseAt);
        }
        case PlanNode::kCall:
            ++at;
            return Lisp().CallWithArguments(plan.head.symbol, plan.arguments,
                                            [&] { return PlanValue(at); });
        default: {
            const IntegerRule rule = plan.rule.rule;
            return IntegerRuleValue(rule, RunPlanRule(at));
        }
    }
}

// SetqTarget for setq's plan. When the variable is written in lower case, the symbol its
// check found is the target if it is a variable: the most fitting symbol of a name is also the
// most fitting variable when it is one.
[[gnu::always_inline]] inline int PlanRunner::PlannedTarget(std::size_t first, std::int32_t name) {
    PlanNode::Variable& variable = planner_.nodes_[first].setq.variable;  // again: making the value
                                                                          // may have made plans
    if (name == variable.name) {
        const int found = Resolve(variable.name, variable.found);
        if (found != 0 && Lisp().symbols_.Slot(found).attribute == saVariable) return found;
    }
    return Lisp().SetqTarget(name);
}

// setq's plan: the value at its turn, then the assignment. Apart from RunPlan, so that the
// value is made in place of the result.
Cell PlanRunner::RunSetq(std::size_t first, const Cell& form) {
    const ScopedDepth running(planner_.running_, kMaxEvalDepth);
    const PlanNode& plan = planner_.nodes_[first];
    const int variable = plan.setq.variableCell;
    const std::int32_t name = plan.setq.exactName;
    std::size_t at = first + 1;
    Cell value = PlanValue(at);
    Lisp().AssignSetq(PlannedTarget(first, name), Lisp().CellAt(variable), value, form.location);
    return value;
}

// What if gives for a false test without an else branch: the evaluation of what follows the
// then branch, as its argument cursor finds it. At the end of the list that is the cursor's nil,
// which evaluates to itself.
Cell PlanRunner::ElseOmitted(const Cell& thenBranch, LocationId location) {
    Cell cursor;
    cursor.location = location;
    Interpreter::StepCursor(cursor, thenBranch);
    if (cursor.carType != ctNil) return Lisp().EvalNextArg(cursor);
    Lisp().AtomStep(location);
    return cursor;
}

// A rule nested in the plan, at its turn: it takes the step its form would, then runs as
// planned, giving planned(rule, result), or, when its head finds something else now, is applied
// as written, giving written(value); at moves past its nodes. Inlined into each use, so that no
// value cell is made where an integer or a truth is all that is wanted.
template <typename Planned, typename Written>
[[gnu::always_inline]] inline auto PlanRunner::NestedRule(std::size_t& at, Planned planned,
                                                          Written written) {
    PlanNode& node = planner_.nodes_[at];
    const Cell& element = Lisp().CellAt(node.cell);
    const Interpreter::FormStep step(Lisp(), element.location);
    if (!HeadHolds(node.head)) {
        at += static_cast<std::size_t>(node.rule.nodes);
        return written(Lisp().Apply(element));
    }
    const IntegerRule rule = node.rule.rule;
    return planned(rule, RunPlanRule(at));
}

// An integer argument of the rule whose head is in the given cell, at its turn; at moves past
// its nodes. An integer, a variable holding one, a nested rule and any other form are read
// here; the rest is left to OtherInteger.
[[gnu::always_inline]] inline std::int32_t PlanRunner::PlanInteger(std::size_t& at, int head) {
    PlanNode& node = planner_.nodes_[at];
    if (node.kind == PlanNode::kLiteral) {
        ++at;
        Lisp().AtomStep(node.location);
        return node.literal;
    }
    if (node.kind == PlanNode::kRule) {
        const Cell& element = Lisp().CellAt(node.cell);
        return NestedRule(
            at, [](const IntegerRule&, std::int32_t result) { return result; },
            [&](const Cell& value) { return IntegerOf(head, element, value); });
    }
    if (node.kind == PlanNode::kMeasure) return PlanMeasureValue(at, head);
    if (node.kind != PlanNode::kVariable) {
        const Cell& element = Lisp().CellAt(node.cell);
        if (node.kind != PlanNode::kElement || !Interpreter::IsForm(element)) {
            return OtherInteger(at, head);
        }
        ++at;
        return IntegerOf(head, element, Lisp().EvalForm(element));  // a form of any other kind
    }
    Lisp().AtomStep(node.location);
    const int index = Resolve(node.variable.name, node.variable.found);
    if (!Lisp().symbols_.HoldsValue(index) || Lisp().symbols_.Slot(index).carType != ctInteger) {
        return OtherInteger(at, head);  // its step taken: only its report is left to make
    }
    ++at;
    return Lisp().symbols_.Slot(index).carInt;
}

// A planned `(built-in variable)` at its turn: it takes the step its form would; when its head
// finds what it found when planned and the variable holds a string, the variable takes its step
// and the measure of the string is the value. Otherwise the form is applied as written, which
// takes the variable's step in its place. at moves past both nodes.
std::int32_t PlanRunner::PlanMeasureValue(std::size_t& at, int head) {
    PlanNode& node = planner_.nodes_[at];
    PlanNode& variable = planner_.nodes_[at + 1];
    at += 2;
    const Cell& element = Lisp().CellAt(node.cell);
    const Interpreter::FormStep step(Lisp(), element.location);
    if (HeadHolds(node.head)) {
        const int index = Resolve(variable.variable.name, variable.variable.found);
        if (Lisp().symbols_.HoldsValue(index) && Lisp().symbols_.Slot(index).carType == ctString) {
            Lisp().AtomStep(variable.location);
            return node.measure(Lisp().symbols_.Slot(index).carText);
        }
    }
    return IntegerOf(head, element, Lisp().Apply(element));
}

// PlanInteger's other arguments: a variable not holding an integer, whose step is taken; any
// other atom or quoted form, evaluated as written.
std::int32_t PlanRunner::OtherInteger(std::size_t& at, int head) {
    const PlanNode& node = planner_.nodes_[at];
    const Cell& element = Lisp().CellAt(node.cell);
    ++at;
    if (node.kind == PlanNode::kVariable) {
        return IntegerOf(head, element, Lisp().AtomValue(element));
    }
    return IntegerOf(head, element, Lisp().EvalElement(element));
}

// The value of the rule node at `at` over its arguments; at moves past its nodes.
std::int32_t PlanRunner::RunPlanRule(std::size_t& at) {
    const PlanNode& node = planner_.nodes_[at];
    const IntegerRule rule = node.rule.rule;
    const int count = node.rule.arguments;
    const int head = node.rule.headCell;
    const std::size_t end = at + static_cast<std::size_t>(node.rule.nodes);
    ++at;
    const std::int32_t value = RunIntegerRule(rule, count, [&] { return PlanInteger(at, head); });
    at = end;  // also when a test stopped early
    return value;
}

// PlanValue of a nested rule.
Cell PlanRunner::PlanRuleValue(std::size_t& at) {
    return NestedRule(
        at,
        [](const IntegerRule& rule, std::int32_t result) { return IntegerRuleValue(rule, result); },
        [](Cell value) {
            if (value.quotes > 0) --value.quotes;
            return value;
        });
}

// PlanTest of a nested rule: its value is nil only when it is a test that fails.
bool PlanRunner::PlanRuleTest(std::size_t& at) {
    return NestedRule(
        at,
        [](const IntegerRule& rule, std::int32_t result) {
            return rule.test == nullptr || result != 0;
        },
        [](const Cell& value) { return value.carType != ctNil; });
}

// The integer of an argument's value, or the report that it is none.
std::int32_t PlanRunner::IntegerOf(int head, const Cell& element, const Cell& value) {
    if ((value.carType & ctInteger) == 0) {
        Lisp().FailElementType(Lisp().CellAt(head).carText.view(), element);
    }
    return value.carInt;
}

}  // namespace lisp
