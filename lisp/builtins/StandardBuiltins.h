// The standard built-in groups of the interpreter (numbers, lists, strings, the string-list
// stores, files, INI files, dates, formatting, dialogs), as one list of tables for the
// Interpreter. Each group lives in files of its own here and adds its table to
// StandardBuiltinTables() (see lisp/Builtins.h for how a group is written).
#pragma once

#include "Builtins.h"
#include "PlayerState.h"

namespace lisp {

BuiltinTables StandardBuiltinTables(session::PlayerState& player);

}  // namespace lisp
