// The cell heap: handing cells out, reserving a read's run, marking and sweeping, counting lists.
#include "CellHeap.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "LispError.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TOLVEX_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define TOLVEX_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define TOLVEX_POISON(address, size) ((void)(address), (void)(size))
#define TOLVEX_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace lisp {

namespace {

// Cells are made in steps of this many as the top rises; and the budget is at least this.
constexpr int kGrowthStep = 4096;
constexpr int kLeastBudget = 65536;

static_assert(sizeof(Cell) % 8 == 0, "a poisoned cell must not share memory with its neighbours");

bool CheckModeAsked() {
    const char* value = std::getenv("TOLVEX_CELL_CHECK");
    return value != nullptr && std::string_view(value) == "1";
}

// A value's type with what `return` adds taken off.
std::int32_t PlainType(std::int32_t type) {
    return type > ctQuit ? type - ReturnOffset : type;
}

}  // namespace

CellHeap::CellHeap() : budget_(kLeastBudget), checking_(CheckModeAsked()) {
    cells_.reserve(static_cast<std::size_t>(kCellCount) + 1);
    Store(0);
}

CellHeap::~CellHeap() {
    TOLVEX_UNPOISON(cells_.data(), cells_.size() * sizeof(Cell));
}

void CellHeap::Store(int last) {
    const auto wanted = static_cast<std::size_t>(last) + 1;
    if (wanted <= cells_.size()) return;
    const std::size_t size = std::min(static_cast<std::size_t>(kCellCount) + 1,
                                      std::max(wanted, cells_.size() + kGrowthStep));
    cells_.resize(size);
    state_.resize(size, kFree);
    lengths_.resize(size);
    stored_ = static_cast<int>(size) - 1;
}

void CellHeap::Claim(int index) {
    if (index > top_) {
        if (index > stored_) Store(index);
        top_ = index;
    }
    TOLVEX_UNPOISON(&cells_[static_cast<std::size_t>(index)], sizeof(Cell));
    state_[static_cast<std::size_t>(index)] = kTaken;
}

void CellHeap::Release(int index) {
    Cell& cell = cells_[static_cast<std::size_t>(index)];
    cell = unset_;
    state_[static_cast<std::size_t>(index)] = kFree;
    if (checking_) TOLVEX_POISON(&cell, sizeof(Cell));
}

int CellHeap::Take() {
    int index = 0;
    if (!free_.empty() && !CheckingNow()) {
        index = free_.back();
        free_.pop_back();
    } else if (top_ < kCellCount) {
        index = top_ + 1;
    } else {
        return 0;
    }
    Claim(index);
    return index;
}

void CellHeap::BeginRead(int count) {
    readFirst_ = top_ + 1;
    readInFreeRun_ = false;
    if (top_ + count > kCellCount) {
        const int run = FreeRunStart(count);
        if (run != 0) {
            TakeRun(run, count);
            readFirst_ = run;
            readInFreeRun_ = true;
        }
    }
    readNext_ = readFirst_;
    readEnd_ = readInFreeRun_ ? readFirst_ + count - 1 : std::min(kCellCount, top_ + count);
}

// The first of `count` free cells in a row below the top; 0 when there is no such run.
int CellHeap::FreeRunStart(int count) const {
    int length = 0;
    for (int index = 1; index <= top_; ++index) {
        length = state_[static_cast<std::size_t>(index)] == kFree ? length + 1 : 0;
        if (length == count) return index - count + 1;
    }
    return 0;
}

// The run's cells leave the free list (it stays lowest last).
void CellHeap::TakeRun(int first, int count) {
    free_.erase(std::remove_if(free_.begin(), free_.end(),
                               [&](int index) { return index >= first && index < first + count; }),
                free_.end());
}

int CellHeap::TakeReadCell() {
    if (readNext_ > readEnd_) return 0;
    const int index = readNext_++;
    Claim(index);
    return index;
}

void CellHeap::EndRead() {
    if (readInFreeRun_) {
        for (int index = readEnd_; index >= readNext_; --index) free_.push_back(index);
        std::sort(free_.begin(), free_.end(), std::greater<>());
    }
    readNext_ = readEnd_ = readFirst_ = 0;
    readInFreeRun_ = false;
}

void CellHeap::MarkValue(std::int32_t carType, std::int32_t carInt, std::int32_t cdrType,
                         std::int32_t cdrInt) {
    if (PlainType(carType) == ctList) MarkCell(carInt);
    if (PlainType(cdrType) == ctList) MarkCell(cdrInt);
}

// Marks the cell and what it reaches: a list's chain in a loop, its cars on a stack of their own.
void CellHeap::MarkCell(int index) {
    pending_.push_back(index);
    while (!pending_.empty()) {
        int at = pending_.back();
        pending_.pop_back();
        while (at >= 1 && at <= top_ && state_[static_cast<std::size_t>(at)] == kTaken) {
            state_[static_cast<std::size_t>(at)] = kMarked;
            const Cell& cell = cells_[static_cast<std::size_t>(at)];
            if (cell.carType == ctList) pending_.push_back(cell.carInt);
            at = cell.cdrType == ctList ? cell.cdrInt : 0;
        }
    }
}

int CellHeap::Sweep() {
    int lowest = 0;
    int top = 0;
    int live = 0;
    for (int index = 1; index <= top_; ++index) {
        State& state = state_[static_cast<std::size_t>(index)];
        if (state == kMarked) {
            state = kTaken;
            top = index;
            ++live;
        } else if (state == kTaken) {
            Release(index);
            if (lowest == 0) lowest = index;
        }
    }
    // The check mode keeps its top: freed cells stay poisoned while new cells come from above.
    if (!CheckingNow()) top_ = top;
    free_.clear();
    for (int index = top_; index >= 1; --index) {
        if (state_[static_cast<std::size_t>(index)] == kFree) free_.push_back(index);
    }
    // Room for as many cells again as are live (and never less than the least budget).
    budget_ = std::min(kCellCount, top_ + std::max(live, kLeastBudget));
    if (lowest != 0) Written();
    return lowest;
}

void CellHeap::Reset() {
    TOLVEX_UNPOISON(cells_.data(), cells_.size() * sizeof(Cell));
    unset_ = Cell();
    std::fill(cells_.begin() + 1, cells_.begin() + 1 + top_, unset_);
    std::fill(state_.begin(), state_.end(), kFree);
    free_.clear();
    Written();
    top_ = 0;
    budget_ = kLeastBudget;
}

// Called before a cell is written: forgets every remembered list length.
void CellHeap::Written() {
    if (++epoch_ == 0) {  // wrapped: old marks could match again
        std::fill(lengths_.begin(), lengths_.end(), LengthMemo());
        epoch_ = 1;
    }
}

// ListLength when the answer is not remembered.
int CellHeap::CountLength(const Cell& v) const {
    if (v.carType == ctNil) return 0;
    if (v.carType != ctList) return -1;
    if (v.carInt < 1 || v.carInt > top_) return CountList(v.carInt);
    LengthMemo& memo = lengths_[static_cast<std::size_t>(v.carInt)];
    if (memo.epoch != epoch_) {
        memo.length = CountList(v.carInt);
        memo.epoch = epoch_;
    }
    return memo.length;
}

int CellHeap::CountList(int first) const {
    int count = 0;
    for (int index = first;; index = At(index).cdrInt) {
        if (++count > kCellCount) {
            throw LispError("セルの長さが異常です。何らかの文法誤りかも知れません");
        }
        if (At(index).endMark > 0) return count;
    }
}

}  // namespace lisp
