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
    if (!PlanForm(form, 0, first, levels)) {
        planNodes_.resize(first);
        return;
    }
    slot.first = static_cast<std::int32_t>(first);
    slot.size = static_cast<std::int32_t>(planNodes_.size() - first);
    slot.levels = levels;
}

// Appends the nodes of a form at the given depth below the planned one; false when the form
// is not made only of integer rules, integers written in place and variables. A test (t or
// nil) can only be the planned form itself: its value is no integer to go on with.
bool Interpreter::PlanForm(const Cell& form, int level, std::size_t first, int& levels) {
    const Cell& head = CellAt(form.carInt);
    if (head.carType != ctSymbol || head.carText.empty()) return false;
    const int index = LookupSymbolCell(head);
    if (index == 0) return false;
    const int attribute = symbols_[static_cast<std::size_t>(index)].attribute;
    if (attribute != saArithmetic && attribute != saTwoIntegers) return false;
    const auto row = builtins_.find(head.carText.view());  // the row for the name as written
    if (row == builtins_.end() || row->second.rule.Empty()) return false;
    const IntegerRule& rule = row->second.rule;
    if (rule.test != nullptr && level > 0) return false;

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
        plannedHigh_ = std::max(plannedHigh_, cursor.carInt);
        const Cell& element = CellAt(cursor.carInt);
        StepCursor(cursor, element);
        if (element.quotes != 0) return false;
        if (element.carType == ctList) {
            if (!PlanForm(element, level + 1, first, levels)) return false;
            continue;
        }
        PlanNode leaf;
        if (element.carType == ctInteger) {
            leaf.kind = PlanNode::kLiteral;
            leaf.value = element.carInt;
        } else if (element.carType == ctSymbol && !element.carText.empty()) {
            leaf.kind = PlanNode::kVariable;
            leaf.name = names_.FoldedIndexOf(element.carText);
        } else {
            return false;
        }
        planNodes_.push_back(leaf);
    }
    return cursor.carType == ctNil && planNodes_.size() - first <= kMaxPlanNodes;
}

// Whether running the plan gives what evaluating the form as written would: each name finds
// what it found when planned, each variable holds an integer, and the nesting stays within
// the evaluation bound. Remembers the variables found for RunPlan.
bool Interpreter::PlanHolds(const PlanSlot& plan) {
    if (evalDepth_ + plan.levels > kMaxEvalDepth) return false;
    PlanNode* const nodes = planNodes_.data() + plan.first;
    for (PlanNode* node = nodes; node != nodes + plan.size; ++node) {
        if (node->kind == PlanNode::kLiteral) continue;
        const int index = FindByName(node->name, false);
        const Symbol& symbol = symbols_[static_cast<std::size_t>(index)];
        if (node->kind == PlanNode::kRule) {
            if (index != node->symbol || symbol.attribute != node->attribute) return false;
        } else {
            if (index == 0 || (symbol.attribute & (saVariable | saConstant)) == 0 ||
                symbol.carType != ctInteger) {
                return false;
            }
            node->symbol = index;
        }
    }
    return true;
}

// The planned form's value. Its own evaluation step has been taken; every argument takes its
// step (the break key's check) when its turn comes, as written.
Cell Interpreter::RunPlan(const PlanSlot& plan) {
    const PlanNode* node = planNodes_.data() + plan.first;
    const IntegerRule& rule = node->rule;
    return IntegerRuleValue(rule, RunPlanRule(node));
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
