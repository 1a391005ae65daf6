#include "ListBuilder.h"

#include "Interpreter.h"

namespace lisp {

ListBuilder::ListBuilder(Interpreter& lisp, LocationId location)
    : lisp_(lisp), location_(location), built_(lisp.Roots(), list_) {
    list_.carType = ctNil;
    list_.cdrType = ctNil;
}

// (The new cells are the builder's own: writing them leaves every plan standing.)
void ListBuilder::Add(const Cell& value) {
    const ValueRoot added(lisp_.Roots(), value);
    const int index = lisp_.NewCell(location_);
    if (last_ == 0) {
        list_.carType = ctList;
        list_.carInt = index;
    } else {
        lisp_.heap_.Write(last_).cdrInt = index;
    }
    Cell& element = lisp_.heap_.Write(index);
    CopyCarPart(element, value);
    element.cdrType = ctList;
    last_ = index;
}

Cell ListBuilder::Finish() {
    if (last_ != 0) {
        Cell& tail = lisp_.heap_.Write(last_);
        tail.cdrType = ctNil;
        tail.endMark = 1;
    }
    return list_;
}

}  // namespace lisp
