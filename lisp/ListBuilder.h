// ListBuilder: builds a new list the way `list` does, one new cell per Add, the list rooted
// while it grows.
#pragma once

#include "Cell.h"
#include "CellRoots.h"

namespace lisp {

class Interpreter;

class ListBuilder {
  public:
    // location: where the list is made, for the report when no cell is left.
    ListBuilder(Interpreter& lisp, LocationId location);
    ListBuilder(const ListBuilder&) = delete;
    ListBuilder& operator=(const ListBuilder&) = delete;
    void Add(const Cell& value);  // takes the value's car part
    Cell Finish();                // the list value; nil when nothing was added

  private:
    Interpreter& lisp_;
    LocationId location_;
    Cell list_;
    ValueRoot built_;
    int last_ = 0;
};

}  // namespace lisp
