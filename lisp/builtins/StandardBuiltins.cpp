#include "StandardBuiltins.h"

#include "CoreBuiltins.h"
#include "SystemBuiltins.h"

namespace lisp {

BuiltinTables StandardBuiltinTables() {
    BuiltinTables tables;
    // One line per group.
    tables.push_back(CoreBuiltins());
    tables.push_back(SystemBuiltins());
    return tables;
}

}  // namespace lisp
