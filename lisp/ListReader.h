// ListReader: reads the tokens after a position into the cells of the read under way, one list
// (with its sub-lists, as deep as they nest) at a time. Made by Interpreter::ReadList for each.
#pragma once

#include "Cell.h"
#include "Text.h"

namespace lisp {

class Interpreter;

class ListReader {
  public:
    explicit ListReader(Interpreter& lisp) : lisp_(lisp) {}
    // The list whose first element starts at token before + 1, up to token last (0: the last
    // token); gives the number of tokens taken.
    int ReadList(int before, int last);

  private:
    LocationId LocationAt(int at) const;
    bool ReadAtom(const Text& token, int cell, bool car);
    int TakeToken(int before, int& pos, int last, Text& token) const;
    int NewReadCell(int before, int pos);
    void ReadElement(int before, int& pos, int last, int cell);
    void ReadDottedCdr(int before, int& pos, int last, int cell);
    int ReadSubList(int before, int pos, int last, LocationId location);

    Interpreter& lisp_;
};

}  // namespace lisp
