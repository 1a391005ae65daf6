// Arithmetic plans (ArithmeticPlan.h): making them, checking that one still holds, running it.
#include <algorithm>

#include "IntegerRules.h"
#include "Interpreter.h"

namespace lisp {

namespace {

// Larger nests are evaluated as written: a plan is meant for the small sums of a loop.
constexpr std::size_t kMaxPlanNodes = 32;

}  // namespace

void Interpreter::ForgetPlans() {
    planNodes_.clear();
    plannedHigh_ = 0;
    if (++planEpoch_ == 0) {  // wrapped: old marks could match again
        plans_.fill(PlanSlot());
        planEpoch_ = 1;
    }
}

void Interpreter::MakePlan(const Cell& form, PlanSlot& slot) {
    slot = PlanSlot();
    slot.epoch = planEpoch_;
    const std::size_t first = planNodes_.size();
    int levels = 0;
    if (!PlanSetq(form, first, levels) && !PlanRule(form, 0, false, first, levels)) {
        planNodes_.resize(first);
        return;
    }
    slot.first = static_cast<std::int32_t>(first);
    slot.size = static_cast<std::int32_t>(planNodes_.size() - first);
    slot.levels = levels;
}

// The symbol a form's head finds, when the head is a name; 0 otherwise.
int Interpreter::PlannedHead(const Cell& form) {
    const Cell& head = CellAt(form.carInt);
    if (head.carType != ctSymbol || head.carText.empty()) return 0;
    return LookupSymbolCell(head);
}

// Appends the nodes of `(setq variable value)` whose value is an atom or a form PlanRule
// takes; false otherwise. The name must be written exactly so: a setq written in capitals does
// nothing.
bool Interpreter::PlanSetq(const Cell& form, std::size_t first, int& levels) {
    const int index = PlannedHead(form);
    if (index == 0 || symbols_[static_cast<std::size_t>(index)].attribute != saSpecialForm ||
        CellAt(form.carInt).carText != "setq") {
        return false;
    }
    Cell cursor = CellCdr(form);
    if (ListLength(cursor) != 2 || cursor.carType != ctList) return false;
    const int variableCell = cursor.carInt;
    const Cell& variable = CellAt(variableCell);
    if (variable.carType != ctSymbol || variable.carText.empty()) return false;
    StepCursor(cursor, variable);
    if (cursor.carType != ctList) return false;
    const int valueCell = cursor.carInt;
    const Cell& value = CellAt(valueCell);
    StepCursor(cursor, value);
    if (cursor.carType != ctNil || value.quotes != 0) return false;

    PlanNode setq;
    setq.kind = PlanNode::kSetq;
    setq.name = names_.FoldedIndexOf(CellAt(form.carInt).carText);
    setq.symbol = index;
    setq.attribute = saSpecialForm;
    planNodes_.push_back(setq);
    PlanNode target;
    target.kind = PlanNode::kTarget;
    target.name = names_.FoldedIndexOf(variable.carText);
    target.value = names_.IndexOf(variable.carText);
    planNodes_.push_back(target);
    plannedHigh_ = std::max({plannedHigh_, form.carInt, variableCell, valueCell});
    levels = 1;
    if (value.carType == ctList) return PlanRule(value, 1, false, first, levels);
    return PlanLeaf(value, valueCell, -1);
}

// Appends the nodes of a form at the given depth below the planned one; false when the form
// is not made only of integer rules, integers written in place and variables. A test (t or
// nil) cannot be where an integer is needed.
bool Interpreter::PlanRule(const Cell& form, int level, bool integerNeeded, std::size_t first,
                           int& levels) {
    const int index = PlannedHead(form);
    if (index == 0) return false;
    const Cell& head = CellAt(form.carInt);
    const int attribute = symbols_[static_cast<std::size_t>(index)].attribute;
    if (attribute != saArithmetic && attribute != saTwoIntegers) return false;
    const auto row = builtins_.find(head.carText.view());  // the row for the name as written
    if (row == builtins_.end() || row->second.rule.Empty()) return false;
    const IntegerRule& rule = row->second.rule;
    if (rule.test != nullptr && integerNeeded) return false;

    Cell cursor = CellCdr(form);
    const int count = ListLength(cursor);
    if (attribute == saTwoIntegers ? count != 2 : count < 1) return false;
    PlanNode node;
    node.kind = PlanNode::kRule;
    node.name = names_.FoldedIndexOf(head.carText);
    node.symbol = index;
    node.attribute = attribute;
    node.count = count;
    node.rule = rule;
    planNodes_.push_back(node);
    plannedHigh_ = std::max(plannedHigh_, form.carInt);
    levels = std::max(levels, level + 1);

    for (int i = 0; i < count; ++i) {
        if (cursor.carType != ctList) return false;  // a dotted argument list
        const int cell = cursor.carInt;
        plannedHigh_ = std::max(plannedHigh_, cell);
        const Cell& element = CellAt(cell);
        StepCursor(cursor, element);
        if (element.quotes != 0) return false;
        if (element.carType == ctList) {
            if (!PlanRule(element, level + 1, true, first, levels)) return false;
        } else if (element.carType == ctSymbol || element.carType == ctInteger) {
            if (!PlanLeaf(element, cell, ctInteger)) return false;
        } else {
            return false;
        }
    }
    return cursor.carType == ctNil && planNodes_.size() - first <= kMaxPlanNodes;
}

// Appends the node of an atom written in place (in the given cell, not quoted): a variable
// that may hold the given value types, or the atom itself.
bool Interpreter::PlanLeaf(const Cell& atom, int cell, int types) {
    PlanNode leaf;
    leaf.cell = cell;
    if (atom.carType == ctSymbol) {
        if (atom.carText.empty()) return false;
        leaf.kind = PlanNode::kVariable;
        leaf.name = names_.FoldedIndexOf(atom.carText);
        leaf.types = types;
    } else {
        leaf.kind = PlanNode::kLiteral;
        leaf.value = atom.carInt;
    }
    planNodes_.push_back(leaf);
    return true;
}

// Whether running the plan gives what evaluating the form as written would: each name finds
// what it found when planned, each variable holds a value of its types, the setq's variable is
// one setq assigns, and the nesting stays within the evaluation bound. Remembers the variables
// found for RunPlan.
bool Interpreter::PlanHolds(const PlanSlot& plan) {
    if (evalDepth_ + plan.levels > kMaxEvalDepth) return false;
    PlanNode* const nodes = planNodes_.data() + plan.first;
    for (PlanNode* node = nodes; node != nodes + plan.size; ++node) {
        if (node->kind == PlanNode::kLiteral) continue;
        const int index = FindByName(node->name, false);
        const Symbol& symbol = symbols_[static_cast<std::size_t>(index)];
        if (node->kind == PlanNode::kVariable) {
            if (index == 0 || (symbol.attribute & (saVariable | saConstant)) == 0 ||
                (symbol.carType & node->types) == 0) {
                return false;
            }
            node->symbol = index;
        } else if (node->kind == PlanNode::kTarget) {
            // setq's checks: the name's symbol may be assigned, and a variable of the name as
            // written is there to take the value.
            if (index == 0 || (symbol.attribute & (saPlain | saVariable)) == 0) return false;
            node->symbol = FindByName(node->value, true);
            if (node->symbol == 0) return false;
        } else if (index != node->symbol || symbol.attribute != node->attribute) {
            return false;
        }
    }
    return true;
}

// The planned form's value. Its own evaluation step has been taken; every argument takes its
// step (the break key's check) when its turn comes, as written.
Cell Interpreter::RunPlan(const PlanSlot& plan) {
    const PlanNode* node = planNodes_.data() + plan.first;
    if (node->kind == PlanNode::kSetq) {
        Symbol& target = symbols_[static_cast<std::size_t>(node[1].symbol)];
        node += 2;
        Cell value = RunPlanValue(node);
        CopyValueParts(target, value);
        return value;
    }
    const IntegerRule& rule = node->rule;
    return IntegerRuleValue(rule, RunPlanRule(node));
}

// A setq's value, its step taken, as evaluating it as written gives it.
Cell Interpreter::RunPlanValue(const PlanNode*& node) {
    AbortCheck();
    const PlanNode& value = *node;
    if (value.kind == PlanNode::kRule) return IntegerRuleValue(value.rule, RunPlanRule(node));
    ++node;
    if (value.kind == PlanNode::kLiteral) return AtomValue(CellAt(value.cell));
    Cell copy;
    CopyValueParts(copy, symbols_[static_cast<std::size_t>(value.symbol)]);
    return copy;
}

// The value of the rule node and its arguments' trees; node moves past them.
std::int32_t Interpreter::RunPlanRule(const PlanNode*& node) {
    const PlanNode& rule = *node;
    ++node;
    return RunIntegerRule(rule.rule, rule.count, [&] {
        AbortCheck();
        const PlanNode& argument = *node;
        if (argument.kind == PlanNode::kRule) return RunPlanRule(node);
        ++node;
        return argument.kind == PlanNode::kLiteral
                   ? argument.value
                   : symbols_[static_cast<std::size_t>(argument.symbol)].carInt;
    });
}

}  // namespace lisp
