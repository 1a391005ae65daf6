// Lists and sequences: car, cdr, nth, length, subseq, equal, eq, assoc, progn.
#pragma once

#include <vector>

#include "Builtins.h"

namespace lisp {

std::vector<BuiltinRow> ListRows();

}  // namespace lisp
