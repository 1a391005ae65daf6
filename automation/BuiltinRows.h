// The rows of the automation group, one function per family of built-ins.
#pragma once

#include <vector>

#include "Builtins.h"

namespace automation {

std::vector<lisp::BuiltinRow> KeyRows();      // key, readkey
std::vector<lisp::BuiltinRow> MouseRows();    // click, set-origin, pointer/caret/window positions
std::vector<lisp::BuiltinRow> WindowRows();   // get-title, activate/wait-window, position, minimize
std::vector<lisp::BuiltinRow> TextRows();     // paste-string, send, the clipboard
std::vector<lisp::BuiltinRow> ProcessRows();  // exec, shell, pause, pacing, halt, regex, credit
std::vector<lisp::BuiltinRow> MenuRows();     // open-menu
std::vector<lisp::BuiltinRow> FormRows();     // open-form
std::vector<lisp::BuiltinRow> CellRows();     // the grid's cells, file-opendialog

}  // namespace automation
