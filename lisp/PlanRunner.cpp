// Running form plans (FormPlanner.h says what a plan is and when it holds).
#include <cstddef>
#include <cstdint>

#include "IntegerRules.h"
#include "Interpreter.h"
#include "ScopedDepth.h"

namespace lisp {

namespace {

// A form's value applied as written, as its evaluation gives it.
Cell UnquotedValue(Cell value) {
    if (value.quotes > 0) --value.quotes;
    return value;
}

}  // namespace

// A form nested in the plan (a rule, a type test), at its turn: it takes the step its form
// would, then gives run(), or, when its head finds something else now, is applied as written,
// giving written(value), and at moves past its `nodes` nodes. Inlined into each use, so that no
// value cell is made where an integer or a truth is all that is wanted.
template <typename Run, typename Written>
[[gnu::always_inline]] inline auto PlanRunner::NestedForm(std::size_t& at, std::int32_t nodes,
                                                          Run run, Written written) {
    PlanNode& node = planner_.nodes_[at];
    const Cell& element = Lisp().CellAt(node.cell);
    const Interpreter::FormStep step(Lisp(), element.location);
    if (!HeadHolds(node.head)) {
        at += static_cast<std::size_t>(nodes);
        return written(Lisp().Apply(element));
    }
    return run();
}

// A rule nested in the plan, at its turn: NestedForm, running as planned giving
// planned(rule, result).
template <typename Planned, typename Written>
[[gnu::always_inline]] inline auto PlanRunner::NestedRule(std::size_t& at, Planned planned,
                                                          Written written) {
    const PlanNode& node = planner_.nodes_[at];
    return NestedForm(
        at, node.rule.nodes,
        [&] {
            const IntegerRule rule = node.rule.rule;
            return planned(rule, RunPlanRule(at));
        },
        written);
}

// A type test nested in the plan, at its turn: NestedForm, running as planned giving
// planned(whether the value's type passes).
template <typename Planned, typename Written>
[[gnu::always_inline]] inline auto PlanRunner::NestedPredicate(std::size_t& at, Planned planned,
                                                               Written written) {
    const PlanNode& node = planner_.nodes_[at];
    return NestedForm(
        at, node.predicate.nodes,
        [&] {
            const TypeTest test = node.predicate.test;  // read before the value makes new plans
            return planned(test(PlanValue(++at).carType));
        },
        written);
}

// The value of an element (setq's value, if's test and branches, a function's argument) at its
// turn; at moves past its nodes. A nested rule's is PlanRuleValue's.
inline Cell PlanRunner::PlanValue(std::size_t& at) {
    const PlanNode& node = planner_.nodes_[at];
    if (node.kind == PlanNode::kRule) return PlanRuleValue(at);
    if (node.kind == PlanNode::kPredicate) return PredicateValue(at);
    return Lisp().EvalElement(Lisp().CellAt(planner_.nodes_[at++].cell));
}

// Whether a test (if's, a clause's of cond), at its turn, gives anything but nil; at moves past
// its nodes. A nested rule's test is PlanRuleTest's.
inline bool PlanRunner::PlanTest(std::size_t& at) {
    const PlanNode& node = planner_.nodes_[at];
    if (node.kind == PlanNode::kRule) return PlanRuleTest(at);
    if (node.kind == PlanNode::kPredicate) return PredicateHolds(at);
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
        case PlanNode::kPredicate: {
            const TypeTest test = plan.predicate.test;
            return MakeTruth(test(PlanValue(++at).carType));
        }
        case PlanNode::kCond:
            return RunCond(first);
        case PlanNode::kStep:
            return RunStep(first, form);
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

// cond's plan: each clause's test in turn; the first that holds gives the value of its forms,
// evaluated as cond evaluates them, as a body from the clause's second element. None: nil.
Cell PlanRunner::RunCond(std::size_t first) {
    const int clauses = planner_.nodes_[first].arguments;
    std::size_t at = first + 1;
    for (int i = 0; i < clauses; ++i) {
        const PlanNode& node = planner_.nodes_[at];  // read before the test makes new plans
        const std::size_t next = at + static_cast<std::size_t>(node.clause.nodes);
        const int length = node.clause.length;
        Cell clause = Lisp().CellAt(node.cell);  // as cond's cursor gives it
        clause.endMark = 0;
        clause.cdrType = ctNil;
        if (PlanTest(++at)) return Lisp().EvalBody(clause, 2, length);
        at = next;
    }
    return MakeNil();
}

// incf's or decf's plan: a variable holding an integer steps on, wrapping; anything else is
// applied as written, for its report.
Cell PlanRunner::RunStep(std::size_t first, const Cell& form) {
    PlanNode::Step& step = planner_.nodes_[first].step;
    const int index = Resolve(step.variable.name, step.variable.found);
    Symbol& symbol = Lisp().symbols_.Slot(index);
    if (index == 0 || symbol.attribute != saVariable || symbol.carType != ctInteger) {
        return Lisp().Apply(form);
    }
    symbol.carInt = WrappingSum(symbol.carInt, step.delta);
    return MakeInteger(symbol.carInt);
}

// PlanValue of a nested type test.
Cell PlanRunner::PredicateValue(std::size_t& at) {
    return NestedPredicate(
        at, [](bool holds) { return MakeTruth(holds); }, UnquotedValue);
}

// PlanTest of a nested type test: its value is nil only when the test fails.
bool PlanRunner::PredicateHolds(std::size_t& at) {
    return NestedPredicate(
        at, [](bool holds) { return holds; },
        [](const Cell& value) { return value.carType != ctNil; });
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

// PlanValue of a nested rule. Kept out of line: inlined into the form's evaluation, it cost the
// loops more than the call.
[[gnu::noinline]] Cell PlanRunner::PlanRuleValue(std::size_t& at) {
    return NestedRule(
        at,
        [](const IntegerRule& rule, std::int32_t result) { return IntegerRuleValue(rule, result); },
        UnquotedValue);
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
