// The cell heap: handing cells out, emptying them, counting lists.
#include "CellHeap.h"

#include <algorithm>

#include "LispError.h"

namespace lisp {

void CellHeap::Alloc(int n) {
    if (used_ + n > kCellCount) throw LispError("使用できるセルがなくなりました");
    used_ += n;
}

void CellHeap::Reset() {
    // Only cells handed out are ever written, so the cells past them are still empty.
    unset_ = Cell();
    std::fill(cells_.begin() + 1, cells_.begin() + 1 + used_, unset_);
    Written();
    used_ = 0;
}

// Called before a cell is written: forgets every remembered list length.
void CellHeap::Written() {
    if (++epoch_ == 0) {  // wrapped: old marks could match again
        lengths_.fill(LengthMemo());
        epoch_ = 1;
    }
}

// ListLength when the answer is not remembered.
int CellHeap::CountLength(const Cell& v) const {
    if (v.carType == ctNil) return 0;
    if (v.carType != ctList) return -1;
    if (v.carInt < 1 || v.carInt > kCellCount) return CountList(v.carInt);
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
