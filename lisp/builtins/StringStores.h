// The string-list store: strings-load, strings-save, strings-clear, strings-count,
// strings-get-string, strings-set-string, strings-find, strings-delete, strings-add,
// strings-insert, strings-copy and strings-token on the interpreter's eight StringStores.
#pragma once

#include <vector>

#include "Builtins.h"

namespace lisp {

std::vector<BuiltinRow> StringStoreRows();

}  // namespace lisp
