// The 21 special forms. Internal to the interpreter: Apply hands them every form whose head
// symbol has the attribute saSpecialForm.
#pragma once

#include "Interpreter.h"

namespace lisp {

class SpecialForms {
  public:
    explicit SpecialForms(Interpreter& lisp) : in_(lisp) {}
    // name as written, argument cursor, the form itself.
    Cell Run(const Text& name, Cell& args, const Cell& form);

    // Index of the form named exactly so, -1 for none.
    static int FormIndex(std::string_view name);

  private:
    Cell Defun(std::string_view name, Cell& args, const Cell& form);
    Cell Define(std::string_view name, Cell& args, bool constant);
    Cell Dotimes(std::string_view name, Cell& args);
    Cell Quote(Cell& args);
    Cell Setq(std::string_view name, Cell& args);
    Cell If(std::string_view name, Cell& args);
    Cell WhenUnless(std::string_view name, Cell& args, bool when);
    Cell Cond(std::string_view name, Cell& args);
    Cell While(std::string_view name, Cell& args);
    Cell Loop(Cell& args);
    Cell Return(Cell& args);
    Cell Cons(std::string_view name, Cell& args);
    Cell Append(std::string_view name, Cell& args);
    Cell List(std::string_view name, Cell& args);
    Cell AndOr(std::string_view name, Cell& args, bool isAnd);
    Cell Step(std::string_view name, Cell& args, int delta);
    Cell Let(std::string_view name, Cell& args);

    Interpreter& in_;
};

}  // namespace lisp
