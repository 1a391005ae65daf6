// CellHeap: the interpreter's cells, handed out one by one or in one run for a read, reclaimed
// by the interpreter's collector when nothing reaches them, and the list lengths counted in them.
// Internal to the interpreter.
//
// How cells are reclaimed (mark and sweep, never moving a cell: indices name cells everywhere):
// - A cell is free, or taken. Taken cells are reclaimed only by a collection, which the
//   interpreter runs when a cell is wanted and the budget is spent (or at every allocation in
//   the check mode). It marks what its roots reach: every symbol's value and function (a
//   function's holder cell), the values the root stack holds (ValueRoot in CellRoots.h: values
//   evaluated while later ones are, lists being built, forms given to eval, a menu action being
//   run), the cell ranges it holds (CellsRoot: the forms of every file and text
//   being evaluated, the definition of every running function), the arguments waiting for
//   their frames and the menu's entries. A cell reaches the cells its car and cdr parts name
//   (type ctList); a value with ReturnOffset added counts as its plain type. Every other taken
//   cell is emptied and freed.
// - Whoever holds a list value across anything that may take a cell (an evaluation, a load, a
//   new cell) roots it first; a value only passed on to its user before the next cell is taken
//   needs no root. Roots are scope objects, so an error unwinds them in order.
// - A read takes one run of consecutive cells (TakeReadCell), reserved before it starts: no
//   collection happens inside a read, and the reader's cells link to the cell after them by
//   index, as the top-level walk steps through them.
// - After a collection the caches that name cells forget what named a freed cell: form plans
//   at or below a freed cell, function shapes whose holder was freed, every list length.
// - At most kCellCount cells are taken at once: when a collection leaves none for a cell
//   wanted, the wanted cell is refused (the interpreter reports it where it was wanted).
// - The check mode (TOLVEX_CELL_CHECK=1 in the environment) collects before every cell and
//   every read, and takes new cells above all the others, while fewer than kCheckedTop cells
//   are in use; in a build with AddressSanitizer a freed cell is poisoned, so any read of it
//   stops the program at once.
#pragma once

#include <cstdint>
#include <vector>

#include "Cell.h"

namespace lisp {

class CellHeap {
  public:
    CellHeap();
    ~CellHeap();
    CellHeap(const CellHeap&) = delete;
    CellHeap& operator=(const CellHeap&) = delete;

    // Cell by index; an index outside 1..Used() reads as the unset cell.
    const Cell& At(int index) const {
        return static_cast<unsigned>(index) - 1 < static_cast<unsigned>(top_)
                   ? cells_[static_cast<std::size_t>(index)]
                   : unset_;
    }
    // A taken cell (the caller checks), to be written.
    Cell& Write(int index) {
        Written();
        return cells_[static_cast<std::size_t>(index)];
    }
    // The highest cell taken (every cell above it is free).
    int Used() const { return top_; }
    const Cell& Unset() const { return unset_; }
    bool Checking() const { return checking_; }
    void SetChecking(bool on) { checking_ = on; }

    // --- taking cells ---
    // Whether a cell wanted now should be preceded by a collection.
    bool WantsCollection() const { return CheckingNow() || (free_.empty() && top_ >= budget_); }
    // A free cell, taken; 0 when kCellCount cells are taken.
    int Take();
    // Whether a read of `count` cells fits without a collection first.
    bool ReadFits(int count) const { return !CheckingNow() && top_ + count <= budget_; }
    // Reserves a run for a read of at most `count` cells: above the taken cells, else the first
    // free run long enough, else what is left above them (the read then fails where it runs out).
    void BeginRead(int count);
    int NextReadCell() const { return readNext_; }
    int TakeReadCell();  // 0 when the run is spent
    // The cells of the run not taken are free again.
    void EndRead();

    // --- collecting (the interpreter marks its roots, then sweeps) ---
    void MarkValue(std::int32_t carType, std::int32_t carInt, std::int32_t cdrType,
                   std::int32_t cdrInt);
    void MarkCell(int index);
    bool Marked(int index) const {
        return index >= 1 && index <= top_ && state_[static_cast<std::size_t>(index)] == kMarked;
    }
    // Frees every taken cell not marked; gives the lowest cell freed, 0 when none.
    int Sweep();

    // The number of elements of a list value; 0 for nil, -1 for any other value.
    int ListLength(const Cell& v) const {
        if (v.carType == ctList && v.carInt >= 1 && v.carInt <= top_) {
            const LengthMemo& memo = lengths_[static_cast<std::size_t>(v.carInt)];
            if (memo.epoch == epoch_) return memo.length;
        }
        return CountLength(v);
    }
    // Empties every cell handed out.
    void Reset();

  private:
    enum State : std::uint8_t { kFree, kTaken, kMarked };
    // The check mode's collections at every cell, while few enough cells are taken that they
    // cost little: past that the budget decides, as without it.
    static constexpr int kCheckedTop = 4096;
    bool CheckingNow() const { return checking_ && top_ < kCheckedTop; }

    void Written();
    int CountLength(const Cell& v) const;
    int CountList(int first) const;
    void Store(int last);  // cells are stored up to `last`
    void Claim(int index);
    void Release(int index);
    int FreeRunStart(int count) const;
    void TakeRun(int first, int count);

    // Stored cells never move (the capacity is reserved once): references to cells stay valid.
    std::vector<Cell> cells_;
    std::vector<State> state_;
    std::vector<int> free_;     // free cells below top_, the lowest last
    std::vector<int> pending_;  // the marker's cells still to visit
    int top_ = 0;
    int stored_ = 0;  // the last cell stored
    int budget_ = 0;  // the top a collection is due at when no free cell is left
    int readNext_ = 0;
    int readEnd_ = 0;  // the run's last cell; readNext_ past it: spent
    int readFirst_ = 0;
    bool readInFreeRun_ = false;
    bool checking_ = false;
    Cell unset_;
    // ListLength's answers by first cell, valid while no cell has been written since (every
    // write moves epoch_ on): argument lists are counted on every call.
    struct LengthMemo {
        std::uint32_t epoch = 0;
        std::int32_t length = 0;
    };
    mutable std::vector<LengthMemo> lengths_;
    std::uint32_t epoch_ = 1;
};

}  // namespace lisp
