// The collector: marks what the interpreter's roots reach, frees the rest, and makes the caches
// that name cells forget the freed ones (CellHeap.h says what is kept and why).
#include "Interpreter.h"

namespace lisp {

void Interpreter::Collect() {
    MarkRoots();
    ForgetFreedShapes();
    const int lowestFreed = heap_.Sweep();
    if (lowestFreed != 0) planner_.CellWritten(lowestFreed);
}

void Interpreter::MarkRoots() {
    for (int index = 1; index <= symbols_.Count(); ++index) {
        const Symbol& symbol = symbols_.Slot(index);
        heap_.MarkValue(symbol.carType, symbol.carInt, symbol.cdrType, symbol.cdrInt);
        if (symbol.attribute == saUserFunction) heap_.MarkCell(symbol.carInt);  // the holder
    }
    for (const Cell* value : roots_.values) {
        heap_.MarkValue(value->carType, value->carInt, value->cdrType, value->cdrInt);
    }
    for (const int holder : roots_.runningHolders) heap_.MarkCell(holder);
    for (const auto& [first, last] : roots_.cellRanges) {
        for (int index = first; index <= last; ++index) heap_.MarkCell(index);
    }
    for (std::size_t at = 0; at < argumentTop_; ++at) {
        const Cell& value = argumentValues_[at];
        heap_.MarkValue(value.carType, value.carInt, value.cdrType, value.cdrInt);
    }
    heap_.MarkValue(menuEntries_.carType, menuEntries_.carInt, menuEntries_.cdrType,
                    menuEntries_.cdrInt);
}

// A shape whose holder is about to be freed would be taken for that of the next definition
// made in the same cell.
void Interpreter::ForgetFreedShapes() {
    for (FunctionShape& shape : shapes_) {
        if (shape.holder != 0 && !heap_.Marked(shape.holder)) shape = FunctionShape();
    }
}

}  // namespace lisp
