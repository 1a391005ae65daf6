// The standard group that reaches outside the interpreter: files, directories, environment and
// INI files; the clock and formatting; dialogs, sound, pacing, the input block, quit, version.
#pragma once

#include <vector>

#include "Builtins.h"
#include "PlayerState.h"

namespace lisp {

// The whole group as one table for StandardBuiltinTables().
// The context of its rows is the player state (the program directory, the input block).
BuiltinTable SystemBuiltins(session::PlayerState& player);

// The rows of each part, in files of their own.
std::vector<BuiltinRow> FileRows();
std::vector<BuiltinRow> IniFileRows();
std::vector<BuiltinRow> DateRows();
std::vector<BuiltinRow> FormatRows();
std::vector<BuiltinRow> DialogRows();
std::vector<BuiltinRow> MiscRows();

}  // namespace lisp
