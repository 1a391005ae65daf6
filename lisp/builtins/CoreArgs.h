// Argument helpers shared by the number, list, string and string-store groups.
#pragma once

#include <cstdint>
#include <string>

#include "Interpreter.h"

namespace lisp {

// Evaluates the next argument, which must be an integer; gives its value.
inline std::int32_t NextInteger(BuiltinCall& call, Cell& cursor) {
    return call.lisp.EvalNextInteger(call.name, cursor);
}

// Evaluates the next argument, which must be a text; gives its bytes.
std::string NextText(BuiltinCall& call, Cell& cursor);

// Evaluates the next argument, which must be a text or nil; nil gives the three letters "nil".
std::string NextTextOrNilName(BuiltinCall& call, Cell& cursor);

// True when the next argument is absent or written as nil: the optional arguments that are
// looked at as written before they are evaluated. The cursor does not move.
bool NextIsAbsentOrNil(BuiltinCall& call, const Cell& cursor);

}  // namespace lisp
