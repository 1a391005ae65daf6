// A few built-ins for the core's tests, so that they do not depend on the standard groups:
// the arithmetic rules "+", "-", "*", "<" and ">", the type test "not", "quit", "load-string".
#pragma once

#include "Builtins.h"

namespace lisp_test {

lisp::BuiltinTable TestBuiltins();

}  // namespace lisp_test
