// Form plans (FormPlanner.h): making them and forgetting them.
#include "FormPlanner.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "Interpreter.h"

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

// The head's symbol and attribute, and the built-in row for its name exactly as written.
FormPlanner::BuiltinHead FormPlanner::BuiltinHeadOf(Interpreter& lisp, const Cell& head,
                                                    int attribute, int otherAttribute) {
    BuiltinHead builtin;
    builtin.index = HeadSymbol(lisp, head);
    if (builtin.index == 0) return builtin;
    builtin.attribute = lisp.symbols_.Slot(builtin.index).attribute;
    if (builtin.attribute != attribute && builtin.attribute != otherAttribute) return builtin;
    const auto row = lisp.builtins_.find(head.carText.view());
    if (row != lisp.builtins_.end()) builtin.row = &row->second;
    return builtin;
}

void FormPlanner::Forget() {
    // A plan still running keeps its nodes until it ends; its slot is forgotten all the same.
    if (running_ == 0) nodes_.clear();
    plannedHigh_ = 0;
    if (++epoch_ == 0) {  // wrapped: old marks could match again
        std::fill(slots_.begin(), slots_.end(), Slot());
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

std::int32_t FormPlanner::PlanOutsideSlots(Interpreter& lisp, const Cell& form) {
    if (form.carInt < 1 || form.carInt > kCellCount) return -1;
    const auto wanted = static_cast<std::size_t>(form.carInt) + 1;
    slots_.resize(
        std::min(static_cast<std::size_t>(kCellCount) + 1, std::max(wanted, 2 * slots_.size())));
    slotTop_ = static_cast<std::uint32_t>(slots_.size() - 1);
    return lisp.PlanOf(form);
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
    const BuiltinHead builtin = BuiltinHeadOf(lisp, head, saArithmetic, saTwoIntegers);
    if (builtin.row == nullptr || builtin.row->rule.Empty()) return false;
    const IntegerRule& rule = builtin.row->rule;
    if (rule.test != nullptr && integerNeeded) return false;
    Cell cursor = lisp.CellCdr(form);
    const int count = lisp.ListLength(cursor);
    if (builtin.attribute == saTwoIntegers ? count != 2 : count < 1) return false;

    const std::size_t at = nodes_.size();
    PlanNode node = HeadNode(lisp, PlanNode::kRule, head.carText, builtin.index);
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
    const BuiltinHead builtin = BuiltinHeadOf(lisp, head, saStandard, saOneValue);
    if (builtin.row == nullptr || builtin.row->measure == nullptr) return false;
    std::array<int, 3> cells{};
    if (!ArgumentCells(lisp, form, 1, 1, cells)) return false;
    const Cell& variable = lisp.CellAt(cells[0]);
    if (!Interpreter::IsVariable(variable) || variable.carText.empty()) return false;
    PlanNode node = HeadNode(lisp, PlanNode::kMeasure, head.carText, builtin.index);
    node.cell = cell;
    node.measure = builtin.row->measure;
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
    } else if (integerNeeded && Interpreter::IsVariable(element) && !element.carText.empty()) {
        leaf.kind = PlanNode::kVariable;
        leaf.variable.name = lisp.Names().FoldedIndexOf(element.carText);
    }
    nodes_.push_back(leaf);
}

}  // namespace lisp
