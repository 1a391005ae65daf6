#include "DesktopBuiltins.h"

#include "StandardBuiltins.h"

namespace automation {

DesktopBuiltins::DesktopBuiltins(host::Host& host, PlayerWindow& window)
    : keyDisplayNames_(BuildKeyDisplayNames(host)), context_{window, keyDisplayNames_} {}

lisp::BuiltinTables DesktopBuiltins::Tables() {
    lisp::BuiltinTables tables = lisp::StandardBuiltinTables();
    tables.push_back(AutomationBuiltins(context_));
    return tables;
}

}  // namespace automation
