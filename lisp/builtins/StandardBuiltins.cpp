#include "StandardBuiltins.h"

#include "CoreBuiltins.h"
#include "SystemBuiltins.h"

namespace lisp {

BuiltinTables StandardBuiltinTables() {
    BuiltinTables tables;
    // One line per group, e.g. tables.push_back(NumberBuiltins());
    tables.push_back(CoreBuiltins());
    tables.push_back(SystemBuiltins());
    return tables;
}

}  // namespace lisp
