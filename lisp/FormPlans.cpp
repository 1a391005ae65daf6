// Form plans (FormPlan.h): making them, checking that one still holds, running it.
#include <algorithm>
#include <vector>

#include "IntegerRules.h"
#include "Interpreter.h"
#include "ScopedDepth.h"

namespace lisp {

namespace {

// Larger nests are evaluated as written: a plan is meant for the small forms of a loop.
constexpr std::size_t kMaxPlanNodes = 32;

}  // namespace

void Interpreter::ForgetPlans() {
    // A plan still running keeps its nodes until it ends; its slot is forgotten all the same.
    if (plansRunning_ == 0) planNodes_.clear();
    plannedHigh_ = 0;
    if (++planEpoch_ == 0) {  // wrapped: old marks could match again
        plans_.fill(PlanSlot());
        planEpoch_ = 1;
    }
}

// PlanOf of a form without a plan made in this epoch: none the first time it is evaluated, the
// plan made the second time.
std::int32_t Interpreter::PlanOnSecondSight(const Cell& form, PlanSlot& slot) {
    if (slot.seen != planEpoch_) {
        slot.seen = planEpoch_;
        return -1;
    }
    MakePlan(form, slot);
    return slot.first;
}

void Interpreter::MakePlan(const Cell& form, PlanSlot& slot) {
    slot = PlanSlot();
    slot.epoch = planEpoch_;
    const std::size_t first = planNodes_.size();
    const bool planned = PlanSpecialForm(form) || PlanCall(form) || PlanRule(form, 0, false);
    if (!planned || planNodes_.size() - first > kMaxPlanNodes) {
        planNodes_.resize(first);
        return;
    }
    slot.first = static_cast<std::int32_t>(first);
}

// The symbol a form's head finds, when the head is a name; 0 otherwise.
int Interpreter::PlannedHead(const Cell& form) {
    const Cell& head = CellAt(form.carInt);
    if (head.carType != ctSymbol || head.carText.empty()) return 0;
    return LookupSymbolCell(head);
}

// The cells of a form's arguments when they make a proper list of min to max elements.
bool Interpreter::ArgumentCells(const Cell& form, int min, int max, std::array<int, 3>& cells) {
    Cell cursor = CellCdr(form);
    int count = 0;
    for (; cursor.carType == ctList && count < max; ++count) {
        cells[static_cast<std::size_t>(count)] = cursor.carInt;
        StepCursor(cursor, CellAt(cursor.carInt));
    }
    return cursor.carType == ctNil && count >= min;
}

// Appends the nodes of `(setq symbol value)` or `(if test then [else])`, written exactly so
// (a special form written in capitals does nothing): the form's node, then those of setq's
// value or of if's test and branches. False for any other form.
bool Interpreter::PlanSpecialForm(const Cell& form) {
    const int index = PlannedHead(form);
    if (index == 0 || symbols_.Slot(index).attribute != saSpecialForm) {
        return false;
    }
    const Text& name = CellAt(form.carInt).carText;
    PlanNode node;
    if (name == "setq") {
        node.kind = PlanNode::kSetq;
        if (!ArgumentCells(form, 2, 2, node.cells)) return false;
        const Cell& variable = CellAt(node.cells[0]);
        if (variable.carType != ctSymbol || variable.carText.empty()) return false;
        node.value = Names().IndexOf(variable.carText);
        node.variable = Names().FoldedIndexOf(variable.carText);
    } else if (name == "if") {
        node.kind = PlanNode::kIf;
        if (!ArgumentCells(form, 2, 3, node.cells)) return false;
    } else {
        return false;
    }
    node.name = Names().FoldedIndexOf(name);
    node.symbol = index;
    node.attribute = saSpecialForm;
    const std::size_t at = planNodes_.size();
    planNodes_.push_back(node);
    plannedHigh_ =
        std::max({plannedHigh_, form.carInt, node.cells[0], node.cells[1], node.cells[2]});
    if (node.kind == PlanNode::kSetq) {
        PlanArgument(node.cells[1], false);
        return true;
    }
    PlanArgument(node.cells[0], false);
    planNodes_[at].count = static_cast<std::int32_t>(planNodes_.size() - at);
    PlanArgument(node.cells[1], false);
    planNodes_[at].size = static_cast<std::int32_t>(planNodes_.size() - at);
    if (node.cells[2] != 0) PlanArgument(node.cells[2], false);
    return true;
}

// Appends the nodes of a call of a user function: the call's node, then each argument's.
bool Interpreter::PlanCall(const Cell& form) {
    const int index = PlannedHead(form);
    if (index == 0 || symbols_.Slot(index).attribute != saUserFunction) {
        return false;
    }
    PlanNode node;
    node.kind = PlanNode::kCall;
    node.name = Names().FoldedIndexOf(CellAt(form.carInt).carText);
    node.symbol = index;
    node.attribute = saUserFunction;
    plannedHigh_ = std::max(plannedHigh_, form.carInt);
    std::vector<int> arguments;
    for (Cell cursor = CellCdr(form); cursor.carType != ctNil;) {
        if (cursor.carType != ctList || arguments.size() == kMaxPlanNodes) return false;
        arguments.push_back(cursor.carInt);
        StepCursor(cursor, CellAt(cursor.carInt));
    }
    node.count = static_cast<std::int32_t>(arguments.size());
    planNodes_.push_back(node);
    for (const int cell : arguments) PlanArgument(cell, false);
    return true;
}

// Appends the nodes of a form applying an integer rule, written in the given cell (0 for the
// planned form itself): the rule's node, then each argument's. False for any other form; a
// test (t or nil) cannot be where an integer is needed.
bool Interpreter::PlanRule(const Cell& form, int cell, bool integerNeeded) {
    const int index = PlannedHead(form);
    if (index == 0) return false;
    const Cell& head = CellAt(form.carInt);
    const int attribute = symbols_.Slot(index).attribute;
    if (attribute != saArithmetic && attribute != saTwoIntegers) return false;
    const auto row = builtins_.find(head.carText.view());  // the row for the name as written
    if (row == builtins_.end() || row->second.rule.Empty()) return false;
    const IntegerRule& rule = row->second.rule;
    if (rule.test != nullptr && integerNeeded) return false;
    Cell cursor = CellCdr(form);
    const int count = ListLength(cursor);
    if (attribute == saTwoIntegers ? count != 2 : count < 1) return false;

    const std::size_t at = planNodes_.size();
    PlanNode node;
    node.kind = PlanNode::kRule;
    node.name = Names().FoldedIndexOf(head.carText);
    node.symbol = index;
    node.attribute = attribute;
    node.head = form.carInt;
    node.count = count;
    node.cells[0] = cell;
    node.rule = rule;
    planNodes_.push_back(node);
    plannedHigh_ = std::max({plannedHigh_, form.carInt, cell});
    for (int i = 0; i < count; ++i) {
        if (cursor.carType != ctList) return false;  // a dotted argument list
        const int argument = cursor.carInt;
        StepCursor(cursor, CellAt(argument));
        PlanArgument(argument, true);
    }
    planNodes_[at].size = static_cast<std::int32_t>(planNodes_.size() - at);
    return cursor.carType == ctNil;
}

// Appends the nodes of `(built-in variable)`, written in the given cell, where the built-in
// evaluates its one argument itself and has a string measure: its node, then the variable's.
// False for any other form.
bool Interpreter::PlanMeasure(const Cell& form, int cell) {
    const int index = PlannedHead(form);
    if (index == 0) return false;
    const int attribute = symbols_.Slot(index).attribute;
    if (attribute != saStandard && attribute != saOneValue) return false;
    const Cell& head = CellAt(form.carInt);
    const auto row = builtins_.find(head.carText.view());  // the row for the name as written
    if (row == builtins_.end() || row->second.measure == nullptr) return false;
    std::array<int, 3> cells{};
    if (!ArgumentCells(form, 1, 1, cells)) return false;
    const Cell& variable = CellAt(cells[0]);
    if (variable.quotes != 0 || variable.carType != ctSymbol || variable.carText.empty()) {
        return false;
    }
    PlanNode node;
    node.kind = PlanNode::kMeasure;
    node.name = Names().FoldedIndexOf(head.carText);
    node.symbol = index;
    node.attribute = attribute;
    node.cells[0] = cell;
    node.measure = row->second.measure;
    planNodes_.push_back(node);
    plannedHigh_ = std::max({plannedHigh_, form.carInt, cell});
    PlanArgument(cells[0], true);  // a variable where an integer is needed: its kVariable node
    return true;
}

// Appends the nodes of the element written in the given cell: a nested rule's, an integer's
// or a variable's where an integer is needed, else one that evaluates it as written.
void Interpreter::PlanArgument(int cell, bool integerNeeded) {
    const Cell& element = CellAt(cell);
    plannedHigh_ = std::max(plannedHigh_, cell);
    const std::size_t next = planNodes_.size();
    if (IsForm(element) &&
        (PlanRule(element, cell, integerNeeded) || (integerNeeded && PlanMeasure(element, cell)))) {
        return;
    }
    planNodes_.resize(next);
    PlanNode leaf;
    leaf.kind = PlanNode::kElement;
    leaf.cells[0] = cell;
    leaf.location = element.location;
    if (integerNeeded && element.quotes == 0 && element.carType == ctInteger) {
        leaf.kind = PlanNode::kLiteral;
        leaf.value = element.carInt;
    } else if (integerNeeded && element.quotes == 0 && element.carType == ctSymbol &&
               !element.carText.empty()) {
        leaf.kind = PlanNode::kVariable;
        leaf.name = Names().FoldedIndexOf(element.carText);
    }
    planNodes_.push_back(leaf);
}

// The planned form's value. Its own evaluation step has been taken.
Cell Interpreter::RunPlan(std::size_t first, const Cell& form) {
    const ScopedDepth running(plansRunning_, kMaxEvalDepth);
    const PlanNode& plan = planNodes_[first];
    std::size_t at = first;
    switch (plan.kind) {
        case PlanNode::kIf: {
            const int thenBranch = plan.cells[1];
            const bool hasElse = plan.cells[2] != 0;
            const std::size_t thenAt = first + static_cast<std::size_t>(plan.count);
            const std::size_t elseAt = first + static_cast<std::size_t>(plan.size);
            if (PlanTest(++at)) return PlanValue(at = thenAt);
            if (!hasElse) return ElseOmitted(CellAt(thenBranch), form.location);
            return PlanValue(at = elseAt);
        }
        case PlanNode::kCall:
            ++at;
            return CallWithArguments(plan.symbol, plan.count, [&] { return PlanValue(at); });
        default: {
            const IntegerRule rule = plan.rule;
            return IntegerRuleValue(rule, RunPlanRule(at));
        }
    }
}

// SetqTarget for setq's plan. When the variable is written in lower case, the symbol its
// check found is the target if it is a variable: the most fitting symbol of a name is also the
// most fitting variable when it is one.
[[gnu::always_inline]] inline int Interpreter::PlannedTarget(std::size_t first, std::int32_t name) {
    PlanNode& plan = planNodes_[first];  // again: making the value may have made plans
    if (name == plan.variable) {
        const int found = Resolve(plan.variable, plan.variableFound);
        if (found != 0 && symbols_.Slot(found).attribute == saVariable) {
            return found;
        }
    }
    return SetqTarget(name);
}

// setq's plan: the value at its turn, then the assignment. Apart from RunPlan, so that the
// value is made in place of the result.
Cell Interpreter::RunSetq(std::size_t first, const Cell& form) {
    const ScopedDepth running(plansRunning_, kMaxEvalDepth);
    const PlanNode& plan = planNodes_[first];
    const int variable = plan.cells[0];
    const std::int32_t name = plan.value;
    std::size_t at = first + 1;
    Cell value = PlanValue(at);
    AssignSetq(PlannedTarget(first, name), CellAt(variable), value, form.location);
    return value;
}

// What if gives for a false test without an else branch: the evaluation of what follows the
// then branch, as its argument cursor finds it. At the end of the list that is the cursor's nil,
// which evaluates to itself.
Cell Interpreter::ElseOmitted(const Cell& thenBranch, LocationId location) {
    Cell cursor;
    cursor.location = location;
    StepCursor(cursor, thenBranch);
    if (cursor.carType != ctNil) return EvalNextArg(cursor);
    AtomStep(location);
    return cursor;
}

// A rule nested in the plan, at its turn: it takes the step its form would, then runs as
// planned, giving planned(rule, result), or, when its head finds something else now, is applied
// as written, giving written(value); at moves past its nodes. Inlined into each use, so that no
// value cell is made where an integer or a truth is all that is wanted.
template <typename Planned, typename Written>
[[gnu::always_inline]] inline auto Interpreter::NestedRule(std::size_t& at, Planned planned,
                                                           Written written) {
    PlanNode& node = planNodes_[at];
    const Cell& element = CellAt(node.cells[0]);
    const FormStep step(*this, element.location);
    if (!HeadHolds(node)) {
        at += static_cast<std::size_t>(node.size);
        return written(Apply(element));
    }
    const IntegerRule rule = node.rule;
    return planned(rule, RunPlanRule(at));
}

// An integer argument of the rule whose head is in the given cell, at its turn; at moves past
// its nodes. An integer, a variable holding one, a nested rule and any other form are read
// here; the rest is left to OtherInteger.
[[gnu::always_inline]] inline std::int32_t Interpreter::PlanInteger(std::size_t& at, int head) {
    PlanNode& node = planNodes_[at];
    if (node.kind == PlanNode::kLiteral) {
        ++at;
        AtomStep(node.location);
        return node.value;
    }
    if (node.kind == PlanNode::kRule) {
        const Cell& element = CellAt(node.cells[0]);
        return NestedRule(
            at, [](const IntegerRule&, std::int32_t result) { return result; },
            [&](const Cell& value) { return IntegerOf(head, element, value); });
    }
    if (node.kind == PlanNode::kMeasure) return PlanMeasureValue(at, head);
    if (node.kind != PlanNode::kVariable) {
        const Cell& element = CellAt(node.cells[0]);
        if (node.kind != PlanNode::kElement || !IsForm(element)) {
            return OtherInteger(at, head);
        }
        ++at;
        return IntegerOf(head, element, EvalForm(element));  // a form of any other kind
    }
    AtomStep(node.location);
    const int index = Resolve(node.name, node.found);
    if (!symbols_.HoldsValue(index) || symbols_.Slot(index).carType != ctInteger) {
        return OtherInteger(at, head);  // its step taken: only its report is left to make
    }
    ++at;
    return symbols_.Slot(index).carInt;
}

// A planned `(built-in variable)` at its turn: it takes the step its form would; when its head
// finds what it found when planned and the variable holds a string, the variable takes its step
// and the measure of the string is the value. Otherwise the form is applied as written, which
// takes the variable's step in its place. at moves past both nodes.
std::int32_t Interpreter::PlanMeasureValue(std::size_t& at, int head) {
    PlanNode& node = planNodes_[at];
    PlanNode& variable = planNodes_[at + 1];
    at += 2;
    const Cell& element = CellAt(node.cells[0]);
    const FormStep step(*this, element.location);
    if (HeadHolds(node)) {
        const int index = Resolve(variable.name, variable.found);
        if (symbols_.HoldsValue(index) && symbols_.Slot(index).carType == ctString) {
            AtomStep(variable.location);
            return node.measure(symbols_.Slot(index).carText);
        }
    }
    return IntegerOf(head, element, Apply(element));
}

// PlanInteger's other arguments: a variable not holding an integer, whose step is taken; any
// other atom or quoted form, evaluated as written.
std::int32_t Interpreter::OtherInteger(std::size_t& at, int head) {
    const PlanNode& node = planNodes_[at];
    const Cell& element = CellAt(node.cells[0]);
    switch (node.kind) {
        case PlanNode::kVariable:
            ++at;
            return IntegerOf(head, element, AtomValue(element));
        default:
            ++at;
            return IntegerOf(head, element, EvalElement(element));
    }
}

// The value of the rule node at `at` over its arguments; at moves past its nodes.
std::int32_t Interpreter::RunPlanRule(std::size_t& at) {
    const PlanNode& node = planNodes_[at];
    const IntegerRule rule = node.rule;
    const int count = node.count;
    const int head = node.head;
    const std::size_t end = at + static_cast<std::size_t>(node.size);
    ++at;
    const std::int32_t value = RunIntegerRule(rule, count, [&] { return PlanInteger(at, head); });
    at = end;  // also when a test stopped early
    return value;
}

// PlanValue of a nested rule.
Cell Interpreter::PlanRuleValue(std::size_t& at) {
    return NestedRule(
        at,
        [](const IntegerRule& rule, std::int32_t result) { return IntegerRuleValue(rule, result); },
        [](Cell value) {
            if (value.quotes > 0) --value.quotes;
            return value;
        });
}

// PlanTest of a nested rule: its value is nil only when it is a test that fails.
bool Interpreter::PlanRuleTest(std::size_t& at) {
    return NestedRule(
        at,
        [](const IntegerRule& rule, std::int32_t result) {
            return rule.test == nullptr || result != 0;
        },
        [](const Cell& value) { return value.carType != ctNil; });
}

// The integer of an argument's value, or the report that it is none.
std::int32_t Interpreter::IntegerOf(int head, const Cell& element, const Cell& value) const {
    if ((value.carType & ctInteger) == 0) FailElementType(CellAt(head).carText.view(), element);
    return value.carInt;
}

}  // namespace lisp
