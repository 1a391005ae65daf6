// Form plans (FormPlanner.h): making them, running them.
#include "FormPlanner.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "IntegerRules.h"
#include "Interpreter.h"
#include "ScopedDepth.h"

namespace lisp {

namespace {

// Larger nests are evaluated as written: a plan is meant for the small forms of a loop.
constexpr std::size_t kMaxPlanNodes = 32;

}  // namespace

// The symbol a form's head finds, when the head is a name; 0 otherwise.
int FormPlanner::HeadSymbol(Interpreter& lisp, const Cell& head) {
    if (head.carType != ctSymbol || head.carText.empty()) return 0;
    return lisp.LookupSymbolCell(head);
}

// A node of the kind for a form whose head, named so, finds the symbol at index.
PlanNode FormPlanner::HeadNode(Interpreter& lisp, PlanNode::Kind kind, const Text& name,
                               int index) {
    PlanNode node;
    node.kind = kind;
    node.head.name = lisp.Names().FoldedIndexOf(name);
    node.head.symbol = index;
    node.head.attribute = lisp.symbols_.Slot(index).attribute;
    return node;
}

// The built-in row for the head's name exactly as written; nullptr when there is none.
const BuiltinEntry* FormPlanner::RowAsWritten(Interpreter& lisp, const Cell& head) {
    const auto row = lisp.builtins_.find(head.carText.view());
    return row == lisp.builtins_.end() ? nullptr : &row->second;
}

void FormPlanner::Forget() {
    // A plan still running keeps its nodes until it ends; its slot is forgotten all the same.
    if (running_ == 0) nodes_.clear();
    plannedHigh_ = 0;
    if (++epoch_ == 0) {  // wrapped: old marks could match again
        slots_.fill(Slot());
        epoch_ = 1;
    }
}

// PlanOf of a form without a plan made in this epoch: none the first time it is evaluated, the
// plan made the second time.
std::int32_t FormPlanner::PlanOnSecondSight(Interpreter& lisp, const Cell& form, Slot& slot) {
    if (slot.seen != epoch_) {
        slot.seen = epoch_;
        return -1;
    }
    MakePlan(lisp, form, slot);
    return slot.first;
}

void FormPlanner::MakePlan(Interpreter& lisp, const Cell& form, Slot& slot) {
    slot = Slot();
    slot.epoch = epoch_;
    const std::size_t first = nodes_.size();
    const bool planned =
        PlanSpecialForm(lisp, form) || PlanCall(lisp, form) || PlanRule(lisp, form, 0, false);
    if (!planned || nodes_.size() - first > kMaxPlanNodes) {
        nodes_.resize(first);
        return;
    }
    slot.first = static_cast<std::int32_t>(first);
}

// Notes cells a plan was made from: writing any of them drops the plans.
void FormPlanner::NotePlanned(std::initializer_list<int> cells) {
    plannedHigh_ = std::max(plannedHigh_, std::max(cells));
}

namespace {

// The cells of a form's arguments when they make a proper list of min to max elements.
bool ArgumentCells(Interpreter& lisp, const Cell& form, int min, int max,
                   std::array<int, 3>& cells) {
    Cell cursor = lisp.CellCdr(form);
    int count = 0;
    for (; cursor.carType == ctList && count < max; ++count) {
        cells[static_cast<std::size_t>(count)] = cursor.carInt;
        lisp.SkipArg(cursor);
    }
    return cursor.carType == ctNil && count >= min;
}

}  // namespace

// Appends the nodes of `(setq symbol value)` or `(if test then [else])`, written exactly so
// (a special form written in capitals does nothing): the form's node, then those of setq's
// value or of if's test and branches. False for any other form.
bool FormPlanner::PlanSpecialForm(Interpreter& lisp, const Cell& form) {
    const Cell& head = lisp.CellAt(form.carInt);
    const int index = HeadSymbol(lisp, head);
    if (index == 0 || lisp.symbols_.Slot(index).attribute != saSpecialForm) return false;
    const Text& name = head.carText;
    const bool setq = name == "setq";
    if (!setq && name != "if") return false;
    std::array<int, 3> cells{};
    PlanNode node = HeadNode(lisp, setq ? PlanNode::kSetq : PlanNode::kIf, name, index);
    if (setq) {
        if (!ArgumentCells(lisp, form, 2, 2, cells)) return false;
        const Cell& variable = lisp.CellAt(cells[0]);
        if (variable.carType != ctSymbol || variable.carText.empty()) return false;
        node.setq.variableCell = cells[0];
        node.setq.exactName = lisp.Names().IndexOf(variable.carText);
        node.setq.variable.name = lisp.Names().FoldedIndexOf(variable.carText);
    } else {
        if (!ArgumentCells(lisp, form, 2, 3, cells)) return false;
        node.branches.thenCell = cells[1];
        node.branches.hasElse = cells[2] != 0;
    }
    const std::size_t at = nodes_.size();
    nodes_.push_back(node);
    NotePlanned({form.carInt, cells[0], cells[1], cells[2]});
    if (node.kind == PlanNode::kSetq) {
        PlanArgument(lisp, cells[1], false);
        return true;
    }
    PlanArgument(lisp, cells[0], false);
    nodes_[at].branches.thenAt = static_cast<std::int32_t>(nodes_.size() - at);
    PlanArgument(lisp, cells[1], false);
    nodes_[at].branches.elseAt = static_cast<std::int32_t>(nodes_.size() - at);
    if (cells[2] != 0) PlanArgument(lisp, cells[2], false);
    return true;
}

// Appends the nodes of a call of a user function: the call's node, then each argument's.
bool FormPlanner::PlanCall(Interpreter& lisp, const Cell& form) {
    const Cell& head = lisp.CellAt(form.carInt);
    const int index = HeadSymbol(lisp, head);
    if (index == 0 || lisp.symbols_.Slot(index).attribute != saUserFunction) return false;
    PlanNode node = HeadNode(lisp, PlanNode::kCall, head.carText, index);
    NotePlanned({form.carInt});
    std::vector<int> arguments;
    for (Cell cursor = lisp.CellCdr(form); cursor.carType != ctNil;) {
        if (cursor.carType != ctList || arguments.size() == kMaxPlanNodes) return false;
        arguments.push_back(cursor.carInt);
        lisp.SkipArg(cursor);
    }
    node.arguments = static_cast<std::int32_t>(arguments.size());
    nodes_.push_back(node);
    for (const int cell : arguments) PlanArgument(lisp, cell, false);
    return true;
}

// Appends the nodes of a form applying an integer rule, written in the given cell (0 for the
// planned form itself): the rule's node, then each argument's. False for any other form; a
// test (t or nil) cannot be where an integer is needed.
bool FormPlanner::PlanRule(Interpreter& lisp, const Cell& form, int cell, bool integerNeeded) {
    const Cell& head = lisp.CellAt(form.carInt);
    const int index = HeadSymbol(lisp, head);
    if (index == 0) return false;
    const int attribute = lisp.symbols_.Slot(index).attribute;
    if (attribute != saArithmetic && attribute != saTwoIntegers) return false;
    const BuiltinEntry* row = RowAsWritten(lisp, head);
    if (row == nullptr || row->rule.Empty()) return false;
    const IntegerRule& rule = row->rule;
    if (rule.test != nullptr && integerNeeded) return false;
    Cell cursor = lisp.CellCdr(form);
    const int count = lisp.ListLength(cursor);
    if (attribute == saTwoIntegers ? count != 2 : count < 1) return false;

    const std::size_t at = nodes_.size();
    PlanNode node = HeadNode(lisp, PlanNode::kRule, head.carText, index);
    node.cell = cell;
    node.rule.rule = rule;
    node.rule.headCell = form.carInt;
    node.rule.arguments = count;
    nodes_.push_back(node);
    NotePlanned({form.carInt, cell});
    for (int i = 0; i < count; ++i) {
        if (cursor.carType != ctList) return false;  // a dotted argument list
        const int argument = cursor.carInt;
        lisp.SkipArg(cursor);
        PlanArgument(lisp, argument, true);
    }
    nodes_[at].rule.nodes = static_cast<std::int32_t>(nodes_.size() - at);
    return cursor.carType == ctNil;
}

// Appends the nodes of `(built-in variable)`, written in the given cell, where the built-in
// evaluates its one argument itself and has a string measure: its node, then the variable's.
// False for any other form.
bool FormPlanner::PlanMeasure(Interpreter& lisp, const Cell& form, int cell) {
    const Cell& head = lisp.CellAt(form.carInt);
    const int index = HeadSymbol(lisp, head);
    if (index == 0) return false;
    const int attribute = lisp.symbols_.Slot(index).attribute;
    if (attribute != saStandard && attribute != saOneValue) return false;
    const BuiltinEntry* row = RowAsWritten(lisp, head);
    if (row == nullptr || row->measure == nullptr) return false;
    std::array<int, 3> cells{};
    if (!ArgumentCells(lisp, form, 1, 1, cells)) return false;
    const Cell& variable = lisp.CellAt(cells[0]);
    if (variable.quotes != 0 || variable.carType != ctSymbol || variable.carText.empty()) {
        return false;
    }
    PlanNode node = HeadNode(lisp, PlanNode::kMeasure, head.carText, index);
    node.cell = cell;
    node.measure = row->measure;
    nodes_.push_back(node);
    NotePlanned({form.carInt, cell});
    PlanArgument(lisp, cells[0], true);  // where an integer is needed: its kVariable node
    return true;
}

// Appends the nodes of the element written in the given cell: a nested rule's, an integer's
// or a variable's where an integer is needed, else one that evaluates it as written.
void FormPlanner::PlanArgument(Interpreter& lisp, int cell, bool integerNeeded) {
    const Cell& element = lisp.CellAt(cell);
    NotePlanned({cell});
    const std::size_t next = nodes_.size();
    if (Interpreter::IsForm(element) && (PlanRule(lisp, element, cell, integerNeeded) ||
                                         (integerNeeded && PlanMeasure(lisp, element, cell)))) {
        return;
    }
    nodes_.resize(next);
    PlanNode leaf;
    leaf.kind = PlanNode::kElement;
    leaf.cell = cell;
    leaf.location = element.location;
    if (integerNeeded && element.quotes == 0 && element.carType == ctInteger) {
        leaf.kind = PlanNode::kLiteral;
        leaf.literal = element.carInt;
    } else if (integerNeeded && element.quotes == 0 && element.carType == ctSymbol &&
               !element.carText.empty()) {
        leaf.kind = PlanNode::kVariable;
        leaf.variable.name = lisp.Names().FoldedIndexOf(element.carText);
    }
    nodes_.push_back(leaf);
}

// The value of an element (setq's value, if's test and branches, a function's argument) at its
// turn; at moves past its nodes. A nested rule's is PlanRuleValue's.
inline Cell FormPlanner::PlanValue(Interpreter& lisp, std::size_t& at) {
    const PlanNode& node = nodes_[at];
    if (node.kind == PlanNode::kRule) return PlanRuleValue(lisp, at);
    return lisp.EvalElement(lisp.CellAt(nodes_[at++].cell));
}

// Whether if's test, at its turn, gives anything but nil; at moves past its nodes. A nested
// rule's test is PlanRuleTest's.
inline bool FormPlanner::PlanTest(Interpreter& lisp, std::size_t& at) {
    const PlanNode& node = nodes_[at];
    if (node.kind == PlanNode::kRule) return PlanRuleTest(lisp, at);
    return lisp.EvalElement(lisp.CellAt(nodes_[at++].cell)).carType != ctNil;
}

// The planned form's value, for every kind but setq's. Its own evaluation step has been taken.
Cell FormPlanner::RunPlan(Interpreter& lisp, std::size_t first, const Cell& form) {
    const ScopedDepth running(running_, kMaxEvalDepth);
    const PlanNode& plan = nodes_[first];
    std::size_t at = first;
    switch (plan.kind) {
        case PlanNode::kIf: {
            const int thenBranch = plan.branches.thenCell;
            const bool hasElse = plan.branches.hasElse;
            const std::size_t thenAt = first + static_cast<std::size_t>(plan.branches.thenAt);
            const std::size_t elseAt = first + static_cast<std::size_t>(plan.branches.elseAt);
            if (PlanTest(lisp, ++at)) return PlanValue(lisp, at = thenAt);
            if (!hasElse) return ElseOmitted(lisp, lisp.CellAt(thenBranch), form.location);
            return PlanValue(lisp, at = elseAt);
        }
        case PlanNode::kCall:
            ++at;
            return lisp.CallWithArguments(plan.head.symbol, plan.arguments,
                                          [&] { return PlanValue(lisp, at); });
        default: {
            const IntegerRule rule = plan.rule.rule;
            return IntegerRuleValue(rule, RunPlanRule(lisp, at));
        }
    }
}

// SetqTarget for setq's plan. When the variable is written in lower case, the symbol its
// check found is the target if it is a variable: the most fitting symbol of a name is also the
// most fitting variable when it is one.
[[gnu::always_inline]] inline int FormPlanner::PlannedTarget(Interpreter& lisp, std::size_t first,
                                                             std::int32_t name) {
    PlanNode::Variable& variable = nodes_[first].setq.variable;  // again: making the value may
                                                                 // have made plans
    if (name == variable.name) {
        const int found = Resolve(lisp, variable.name, variable.found);
        if (found != 0 && lisp.symbols_.Slot(found).attribute == saVariable) return found;
    }
    return lisp.SetqTarget(name);
}

// setq's plan: the value at its turn, then the assignment. Apart from RunPlan, so that the
// value is made in place of the result.
Cell FormPlanner::RunSetq(Interpreter& lisp, std::size_t first, const Cell& form) {
    const ScopedDepth running(running_, kMaxEvalDepth);
    const PlanNode& plan = nodes_[first];
    const int variable = plan.setq.variableCell;
    const std::int32_t name = plan.setq.exactName;
    std::size_t at = first + 1;
    Cell value = PlanValue(lisp, at);
    lisp.AssignSetq(PlannedTarget(lisp, first, name), lisp.CellAt(variable), value, form.location);
    return value;
}

// What if gives for a false test without an else branch: the evaluation of what follows the
// then branch, as its argument cursor finds it. At the end of the list that is the cursor's nil,
// which evaluates to itself.
Cell FormPlanner::ElseOmitted(Interpreter& lisp, const Cell& thenBranch, LocationId location) {
    Cell cursor;
    cursor.location = location;
    Interpreter::StepCursor(cursor, thenBranch);
    if (cursor.carType != ctNil) return lisp.EvalNextArg(cursor);
    lisp.AtomStep(location);
    return cursor;
}

// A rule nested in the plan, at its turn: it takes the step its form would, then runs as
// planned, giving planned(rule, result), or, when its head finds something else now, is applied
// as written, giving written(value); at moves past its nodes. Inlined into each use, so that no
// value cell is made where an integer or a truth is all that is wanted.
template <typename Planned, typename Written>
[[gnu::always_inline]] inline auto FormPlanner::NestedRule(Interpreter& lisp, std::size_t& at,
                                                           Planned planned, Written written) {
    PlanNode& node = nodes_[at];
    const Cell& element = lisp.CellAt(node.cell);
    const Interpreter::FormStep step(lisp, element.location);
    if (!HeadHolds(lisp, node.head)) {
        at += static_cast<std::size_t>(node.rule.nodes);
        return written(lisp.Apply(element));
    }
    const IntegerRule rule = node.rule.rule;
    return planned(rule, RunPlanRule(lisp, at));
}

// An integer argument of the rule whose head is in the given cell, at its turn; at moves past
// its nodes. An integer, a variable holding one, a nested rule and any other form are read
// here; the rest is left to OtherInteger.
[[gnu::always_inline]] inline std::int32_t FormPlanner::PlanInteger(Interpreter& lisp,
                                                                    std::size_t& at, int head) {
    PlanNode& node = nodes_[at];
    if (node.kind == PlanNode::kLiteral) {
        ++at;
        lisp.AtomStep(node.location);
        return node.literal;
    }
    if (node.kind == PlanNode::kRule) {
        const Cell& element = lisp.CellAt(node.cell);
        return NestedRule(
            lisp, at, [](const IntegerRule&, std::int32_t result) { return result; },
            [&](const Cell& value) { return IntegerOf(lisp, head, element, value); });
    }
    if (node.kind == PlanNode::kMeasure) return PlanMeasureValue(lisp, at, head);
    if (node.kind != PlanNode::kVariable) {
        const Cell& element = lisp.CellAt(node.cell);
        if (node.kind != PlanNode::kElement || !Interpreter::IsForm(element)) {
            return OtherInteger(lisp, at, head);
        }
        ++at;
        return IntegerOf(lisp, head, element, lisp.EvalForm(element));  // a form of any other kind
    }
    lisp.AtomStep(node.location);
    const int index = Resolve(lisp, node.variable.name, node.variable.found);
    if (!lisp.symbols_.HoldsValue(index) || lisp.symbols_.Slot(index).carType != ctInteger) {
        return OtherInteger(lisp, at, head);  // its step taken: only its report is left to make
    }
    ++at;
    return lisp.symbols_.Slot(index).carInt;
}

// A planned `(built-in variable)` at its turn: it takes the step its form would; when its head
// finds what it found when planned and the variable holds a string, the variable takes its step
// and the measure of the string is the value. Otherwise the form is applied as written, which
// takes the variable's step in its place. at moves past both nodes.
std::int32_t FormPlanner::PlanMeasureValue(Interpreter& lisp, std::size_t& at, int head) {
    PlanNode& node = nodes_[at];
    PlanNode& variable = nodes_[at + 1];
    at += 2;
    const Cell& element = lisp.CellAt(node.cell);
    const Interpreter::FormStep step(lisp, element.location);
    if (HeadHolds(lisp, node.head)) {
        const int index = Resolve(lisp, variable.variable.name, variable.variable.found);
        if (lisp.symbols_.HoldsValue(index) && lisp.symbols_.Slot(index).carType == ctString) {
            lisp.AtomStep(variable.location);
            return node.measure(lisp.symbols_.Slot(index).carText);
        }
    }
    return IntegerOf(lisp, head, element, lisp.Apply(element));
}

// PlanInteger's other arguments: a variable not holding an integer, whose step is taken; any
// other atom or quoted form, evaluated as written.
std::int32_t FormPlanner::OtherInteger(Interpreter& lisp, std::size_t& at, int head) {
    const PlanNode& node = nodes_[at];
    const Cell& element = lisp.CellAt(node.cell);
    ++at;
    if (node.kind == PlanNode::kVariable) {
        return IntegerOf(lisp, head, element, lisp.AtomValue(element));
    }
    return IntegerOf(lisp, head, element, lisp.EvalElement(element));
}

// The value of the rule node at `at` over its arguments; at moves past its nodes.
std::int32_t FormPlanner::RunPlanRule(Interpreter& lisp, std::size_t& at) {
    const PlanNode& node = nodes_[at];
    const IntegerRule rule = node.rule.rule;
    const int count = node.rule.arguments;
    const int head = node.rule.headCell;
    const std::size_t end = at + static_cast<std::size_t>(node.rule.nodes);
    ++at;
    const std::int32_t value =
        RunIntegerRule(rule, count, [&] { return PlanInteger(lisp, at, head); });
    at = end;  // also when a test stopped early
    return value;
}

// PlanValue of a nested rule.
Cell FormPlanner::PlanRuleValue(Interpreter& lisp, std::size_t& at) {
    return NestedRule(
        lisp, at,
        [](const IntegerRule& rule, std::int32_t result) { return IntegerRuleValue(rule, result); },
        [](Cell value) {
            if (value.quotes > 0) --value.quotes;
            return value;
        });
}

// PlanTest of a nested rule: its value is nil only when it is a test that fails.
bool FormPlanner::PlanRuleTest(Interpreter& lisp, std::size_t& at) {
    return NestedRule(
        lisp, at,
        [](const IntegerRule& rule, std::int32_t result) {
            return rule.test == nullptr || result != 0;
        },
        [](const Cell& value) { return value.carType != ctNil; });
}

// The integer of an argument's value, or the report that it is none.
std::int32_t FormPlanner::IntegerOf(Interpreter& lisp, int head, const Cell& element,
                                    const Cell& value) {
    if ((value.carType & ctInteger) == 0) {
        lisp.FailElementType(lisp.CellAt(head).carText.view(), element);
    }
    return value.carInt;
}

}  // namespace lisp
