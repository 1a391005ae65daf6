// Small argument helpers shared by the handlers of this group.
#pragma once

#include "Cell.h"

namespace lisp {

// An argument written as the literal nil; an absent argument reads the same (NextArg on an
// exhausted cursor gives nil).
inline bool WrittenAsNil(const Cell& arg) {
    return arg.carType == ctNil;
}

}  // namespace lisp
