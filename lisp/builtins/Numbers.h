// Numbers, comparisons and predicates: + - * / mod, the chained comparisons, random, the
// conversions between integers, texts and character codes, eval and the type predicates.
#pragma once

#include <vector>

#include "Builtins.h"

namespace lisp {

std::vector<BuiltinRow> NumberRows();

}  // namespace lisp
