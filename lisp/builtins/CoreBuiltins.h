// The core standard built-ins as one table: numbers, comparisons and predicates; lists and
// strings; the string-list store.
#pragma once

#include "Builtins.h"

namespace lisp {

BuiltinTable CoreBuiltins();

}  // namespace lisp
