// The bodies of PlanRunner's inline members: the checks every planned form's evaluation makes.
// Included at the end of Interpreter.h; include that header, not this one.
#pragma once

#include "Interpreter.h"

namespace lisp {

// The interpreter is the class PlanRunner is a base of, and only that.
inline Interpreter& PlanRunner::Lisp() {
    return static_cast<Interpreter&>(*this);
}

inline std::int32_t PlanRunner::PlanOf(const Cell& form) {
    if constexpr (!kFormPlans) return -1;
    if (static_cast<std::uint32_t>(form.carInt) - 1 >= planner_.slotTop_) {
        return planner_.PlanOutsideSlots(Lisp(), form);
    }
    FormPlanner::Slot& slot = planner_.slots_[static_cast<std::size_t>(form.carInt)];
    if (slot.epoch != planner_.epoch_) return planner_.PlanOnSecondSight(Lisp(), form, slot);
    return slot.first;
}

inline int PlanRunner::Resolve(std::int32_t name, NameMemo& memo) {
    const std::uint64_t epoch = Lisp().symbols_.LookupEpoch();
    if (memo.epoch != epoch) {
        memo.symbol = Lisp().FindByName(name, false);
        memo.epoch = epoch;
    }
    return memo.symbol;
}

inline bool PlanRunner::HeadHolds(PlannedHead& head) {
    const int index = Resolve(head.name, head.found);
    return index == head.symbol && Lisp().symbols_.Slot(index).attribute == head.attribute;
}

// The head still finds what it found when planned; a call's function still takes as many
// arguments; setq's variable is still one setq may assign before it evaluates the value.
inline bool PlanRunner::PlanHolds(std::int32_t first) {
    PlanNode& plan = planner_.nodes_[static_cast<std::size_t>(first)];
    if (!HeadHolds(plan.head)) return false;
    if (plan.kind == PlanNode::kCall) {
        return Lisp().symbols_.Slot(plan.head.symbol).cdrInt == plan.arguments;
    }
    if (plan.kind != PlanNode::kSetq) return true;
    PlanNode::Variable& variable = plan.setq.variable;
    const int index = Resolve(variable.name, variable.found);
    return index != 0 && (Lisp().symbols_.Slot(index).attribute & (saPlain | saVariable)) != 0;
}

inline Cell PlanRunner::RunPlanned(std::int32_t first, const Cell& form) {
    const auto at = static_cast<std::size_t>(first);
    return planner_.nodes_[at].kind == PlanNode::kSetq ? RunSetq(at, form) : RunPlan(at, form);
}

}  // namespace lisp
