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
    const bool planned = PlanSpecialForm(lisp, form) || PlanCall(lisp, form) ||
                         PlanRule(lisp, form, 0, false) || PlanPredicate(lisp, form, 0);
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

// A clause of cond longer than this is evaluated as written.
constexpr std::size_t kMaxClauseLength = 64;

// The cells of a list's elements when it is a proper list of at most max elements whose end
// marks agree with its links (so that ListLength counts them too).
bool ElementCells(Interpreter& lisp, const Cell& list, std::size_t max, std::vector<int>& cells) {
    cells.clear();
    Cell cursor = list;
    while (cursor.carType == ctList) {
        const Cell& element = lisp.CellAt(cursor.carInt);
        if (cells.size() == max || (element.endMark > 0) != (element.cdrType != ctList)) {
            return false;
        }
        cells.push_back(cursor.carInt);
        lisp.SkipArg(cursor);
    }
    return cursor.carType == ctNil;
}

// The cells of a form's arguments when they make a proper list of min to max elements.
bool ArgumentCells(Interpreter& lisp, const Cell& form, std::size_t min, std::size_t max,
                   std::array<int, 3>& cells) {
    std::vector<int> found;
    if (!ElementCells(lisp, lisp.CellCdr(form), max, found) || found.size() < min) return false;
    std::copy(found.begin(), found.end(), cells.begin());
    return true;
}

}  // namespace

// Appends the nodes of a special form a plan is made for, written exactly so (a special form
// written in capitals does nothing): setq, if, cond, incf and decf. False for any other form.
bool FormPlanner::PlanSpecialForm(Interpreter& lisp, const Cell& form) {
    const Cell& head = lisp.CellAt(form.carInt);
    const int index = HeadSymbol(lisp, head);
    if (index == 0 || lisp.symbols_.Slot(index).attribute != saSpecialForm) return false;
    const Text& name = head.carText;
    if (name == "setq" || name == "if") {
        const PlanNode::Kind kind = name == "setq" ? PlanNode::kSetq : PlanNode::kIf;
        return PlanSetqOrIf(lisp, form, HeadNode(lisp, kind, name, index));
    }
    if (name == "cond") return PlanCond(lisp, form, HeadNode(lisp, PlanNode::kCond, name, index));
    if (name != "incf" && name != "decf") return false;
    PlanNode node = HeadNode(lisp, PlanNode::kStep, name, index);
    node.step.delta = name == "incf" ? 1 : -1;
    return PlanStep(lisp, form, node);
}

// Appends the nodes of `(setq symbol value)` or `(if test then [else])`: the form's node, then
// those of setq's value or of if's test and branches.
bool FormPlanner::PlanSetqOrIf(Interpreter& lisp, const Cell& form, PlanNode node) {
    const bool setq = node.kind == PlanNode::kSetq;
    std::array<int, 3> cells{};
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
    if (setq) {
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

// Appends the nodes of `(cond clause...)` whose clauses are proper lists of a test and at least
// one form: the cond's node, then each clause's node followed by its test's nodes.
bool FormPlanner::PlanCond(Interpreter& lisp, const Cell& form, PlanNode node) {
    std::vector<int> clauses;
    if (!ElementCells(lisp, lisp.CellCdr(form), kMaxPlanNodes, clauses) || clauses.empty()) {
        return false;
    }
    node.arguments = static_cast<std::int32_t>(clauses.size());
    nodes_.push_back(node);
    NotePlanned({form.carInt});
    std::vector<int> elements;
    for (const int cell : clauses) {
        const Cell& clause = lisp.CellAt(cell);
        if (!ElementCells(lisp, clause, kMaxClauseLength, elements) || elements.size() < 2) {
            return false;
        }
        NotePlanned({cell});
        for (const int element : elements) NotePlanned({element});  // the links: its length
        PlanNode clauseNode;
        clauseNode.kind = PlanNode::kClause;
        clauseNode.cell = cell;
        clauseNode.location = clause.location;
        clauseNode.clause.length = static_cast<std::int32_t>(elements.size());
        const std::size_t at = nodes_.size();
        nodes_.push_back(clauseNode);
        PlanArgument(lisp, elements.front(), false);
        nodes_[at].clause.nodes = static_cast<std::int32_t>(nodes_.size() - at);
    }
    return true;
}

// Appends the node of `(incf variable)` or `(decf variable)`, the variable a name.
bool FormPlanner::PlanStep(Interpreter& lisp, const Cell& form, PlanNode node) {
    std::array<int, 3> cells{};
    if (!ArgumentCells(lisp, form, 1, 1, cells)) return false;
    const Cell& variable = lisp.CellAt(cells[0]);
    if (variable.carType != ctSymbol || variable.carText.empty()) return false;
    node.step.variable.name = lisp.Names().FoldedIndexOf(variable.carText);
    nodes_.push_back(node);
    NotePlanned({form.carInt, cells[0]});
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
    if (!ElementCells(lisp, lisp.CellCdr(form), kMaxPlanNodes, arguments)) return false;
    node.arguments = static_cast<std::int32_t>(arguments.size());
    nodes_.push_back(node);
    for (const int cell : arguments) PlanArgument(lisp, cell, false);
    return true;
}

// Appends the nodes of `(built-in value)`, written in the given cell (0 for the planned form
// itself), where the built-in evaluates its one argument itself and has a type test: its node,
// then the value's. False for any other form.
bool FormPlanner::PlanPredicate(Interpreter& lisp, const Cell& form, int cell) {
    const Cell& head = lisp.CellAt(form.carInt);
    const BuiltinHead builtin = BuiltinHeadOf(lisp, head, saOneValue, saOneValue);
    if (builtin.row == nullptr || builtin.row->typeTest == nullptr) return false;
    std::array<int, 3> cells{};
    if (!ArgumentCells(lisp, form, 1, 1, cells)) return false;
    const std::size_t at = nodes_.size();
    PlanNode node = HeadNode(lisp, PlanNode::kPredicate, head.carText, builtin.index);
    node.cell = cell;
    node.predicate.test = builtin.row->typeTest;
    nodes_.push_back(node);
    NotePlanned({form.carInt, cell, cells[0]});
    PlanArgument(lisp, cells[0], false);
    nodes_[at].predicate.nodes = static_cast<std::int32_t>(nodes_.size() - at);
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
    if (Interpreter::IsForm(element) &&
        (PlanRule(lisp, element, cell, integerNeeded) ||
         (integerNeeded ? PlanMeasure(lisp, element, cell) : PlanPredicate(lisp, element, cell)))) {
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
