// ValuesEqual: the equality of `equal`, `eq` and `assoc`.
#pragma once

#include "Interpreter.h"

namespace lisp {

// Different types are never equal; nil equals nil and t equals t; integers by value; texts by
// their bytes. Lists are equal when they would print alike: the same shape, quote marks and
// dotted ends, with atoms that print the same text (symbols as written, so case counts inside
// a list). They are compared cell by cell, never printed, and a cell met on both sides at once
// (shared structure) is equal at once. Symbols on their own are equal when they name the same
// symbol (names compared as the symbol lookup folds them); quit markers always are.
bool ValuesEqual(const Interpreter& lisp, const Cell& a, const Cell& b);

}  // namespace lisp
