// ValuesEqual: the equality of `equal`, `eq` and `assoc`.
#pragma once

#include "Interpreter.h"

namespace lisp {

// Different types are never equal; nil equals nil and t equals t; integers by value; texts by
// their bytes; lists by their printed forms (structural). Symbols are equal when they name the
// same symbol (names compared as the symbol lookup folds them); quit markers always are.
bool ValuesEqual(const Interpreter& lisp, const Cell& a, const Cell& b);

}  // namespace lisp
