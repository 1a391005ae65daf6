// CellRoots: what the collector marks besides the symbols, the waiting arguments and the menu
// (CellHeap.h), each held by a scope object for as long as it lives, so an error unwinds them in
// order. Internal to the interpreter.
#pragma once

#include <utility>
#include <vector>

#include "Cell.h"

namespace lisp {

struct CellRoots {
    std::vector<const Cell*> values;
    std::vector<std::pair<int, int>> cellRanges;
    std::vector<int> runningHolders;
};

// Keeps a value's cells from being reclaimed: for a list value held while anything may take a
// cell. The value may change meanwhile.
class ValueRoot {
  public:
    ValueRoot(CellRoots& roots, const Cell& value) : values_(roots.values) {
        values_.push_back(&value);
    }
    ~ValueRoot() { values_.pop_back(); }
    ValueRoot(const ValueRoot&) = delete;
    ValueRoot& operator=(const ValueRoot&) = delete;

  private:
    std::vector<const Cell*>& values_;
};

// The same for the cells first..last and what they reach: forms being evaluated.
class CellsRoot {
  public:
    CellsRoot(CellRoots& roots, int first, int last) : ranges_(roots.cellRanges) {
        ranges_.push_back({first, last});
    }
    ~CellsRoot() { ranges_.pop_back(); }
    CellsRoot(const CellsRoot&) = delete;
    CellsRoot& operator=(const CellsRoot&) = delete;

  private:
    std::vector<std::pair<int, int>>& ranges_;
};

// The same for the definition of a user function's call (its holder cell), from before its
// arguments are evaluated to its end: it may be redefined while it runs.
class RunningDefinition {
  public:
    RunningDefinition(CellRoots& roots, int holder) : holders_(roots.runningHolders) {
        holders_.push_back(holder);
    }
    ~RunningDefinition() { holders_.pop_back(); }
    RunningDefinition(const RunningDefinition&) = delete;
    RunningDefinition& operator=(const RunningDefinition&) = delete;

  private:
    std::vector<int>& holders_;
};

}  // namespace lisp
