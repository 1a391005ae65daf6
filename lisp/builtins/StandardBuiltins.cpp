#include "StandardBuiltins.h"

#include "CoreBuiltins.h"
#include "SystemBuiltins.h"

namespace lisp {

BuiltinTables StandardBuiltinTables(session::PlayerState& player) {
    BuiltinTables tables;
    // One line per group.
    tables.push_back(CoreBuiltins());
    tables.push_back(SystemBuiltins(player));
    return tables;
}

}  // namespace lisp
