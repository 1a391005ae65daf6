// CellHeap: the interpreter's 4096 cells, handed out in order and emptied only as a whole, and
// the list lengths counted in them. Internal to the interpreter.
#pragma once

#include <array>
#include <cstdint>

#include "Cell.h"

namespace lisp {

class CellHeap {
  public:
    // Cell by index; an index outside 1..4096 reads as the unset cell.
    const Cell& At(int index) const {
        return index >= 1 && index <= kCellCount ? cells_[static_cast<std::size_t>(index)] : unset_;
    }
    // The cell at an index in 1..4096 (the caller checks), to be written.
    Cell& Write(int index) {
        Written();
        return cells_[static_cast<std::size_t>(index)];
    }
    void Alloc(int n);  // the new cells end at Used()
    int Used() const { return used_; }
    const Cell& Unset() const { return unset_; }
    // The number of elements of a list value; 0 for nil, -1 for any other value.
    int ListLength(const Cell& v) const {
        if (v.carType == ctList && v.carInt >= 1 && v.carInt <= kCellCount) {
            const LengthMemo& memo = lengths_[static_cast<std::size_t>(v.carInt)];
            if (memo.epoch == epoch_) return memo.length;
        }
        return CountLength(v);
    }
    // Empties every cell handed out.
    void Reset();

  private:
    void Written();
    int CountLength(const Cell& v) const;
    int CountList(int first) const;

    std::array<Cell, kCellCount + 1> cells_{};
    int used_ = 0;
    Cell unset_;
    // ListLength's answers by first cell, valid while no cell has been written since (every
    // write moves epoch_ on): argument lists are counted on every call.
    struct LengthMemo {
        std::uint32_t epoch = 0;
        std::int32_t length = 0;
    };
    mutable std::array<LengthMemo, kCellCount + 1> lengths_{};
    std::uint32_t epoch_ = 1;
};

}  // namespace lisp
