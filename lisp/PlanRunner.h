// PlanRunner: runs the plans FormPlanner makes for the forms evaluated again. A base of the
// interpreter rather than a member, so that the hot loops reach the planner's tables and the
// interpreter at one address; its functions see the interpreter as Lisp().
#pragma once

#include <cstddef>
#include <cstdint>

#include "Cell.h"
#include "FormPlanner.h"

namespace lisp {

class Interpreter;

class PlanRunner {
  protected:
    // The first node of the form's plan; -1 when it has none (or none yet).
    std::int32_t PlanOf(const Cell& form);
    // Whether the plan may run for its form now. Inline: every planned form's evaluation asks.
    bool PlanHolds(std::int32_t first);
    // The planned form's value. Its own evaluation step has been taken.
    Cell RunPlanned(std::int32_t first, const Cell& form);

    FormPlanner planner_;  // makes the plans and owns their tables

  private:
    Interpreter& Lisp();
    // FindByName(name, false), remembered in the memo.
    int Resolve(std::int32_t name, NameMemo& memo);
    bool HeadHolds(PlannedHead& head);
    Cell RunPlan(std::size_t first, const Cell& form);
    Cell RunSetq(std::size_t first, const Cell& form);
    int PlannedTarget(std::size_t first, std::int32_t name);
    Cell ElseOmitted(const Cell& thenBranch, LocationId location);
    Cell RunCond(std::size_t first);
    Cell RunStep(std::size_t first, const Cell& form);
    std::int32_t RunPlanRule(std::size_t& at);
    Cell PlanValue(std::size_t& at);
    Cell PlanRuleValue(std::size_t& at);
    bool PlanTest(std::size_t& at);
    bool PlanRuleTest(std::size_t& at);
    template <typename Run, typename Written>
    auto NestedForm(std::size_t& at, std::int32_t nodes, Run run, Written written);
    template <typename Planned, typename Written>
    auto NestedRule(std::size_t& at, Planned planned, Written written);
    template <typename Planned, typename Written>
    auto NestedPredicate(std::size_t& at, Planned planned, Written written);
    Cell PredicateValue(std::size_t& at);
    bool PredicateHolds(std::size_t& at);
    std::int32_t PlanInteger(std::size_t& at, int head);
    std::int32_t OtherInteger(std::size_t& at, int head);
    std::int32_t PlanMeasureValue(std::size_t& at, int head);
    std::int32_t IntegerOf(int head, const Cell& element, const Cell& value);
};

}  // namespace lisp
