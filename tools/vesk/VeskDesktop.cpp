#include "VeskDesktop.h"

#include "StandardBuiltins.h"

namespace vesk {

VeskDesktop::VeskDesktop(host::Host& host)
    : host_(host),
      window_(host),
      keyDisplayNames_(automation::BuildKeyDisplayNames(host)),
      context_{window_, keyDisplayNames_} {}

VeskDesktop::~VeskDesktop() {
    host_.ReleaseHeldInput();
}

lisp::BuiltinTables VeskDesktop::BuiltinTables() {
    lisp::BuiltinTables tables = lisp::StandardBuiltinTables();
    tables.push_back(automation::AutomationBuiltins(context_));
    return tables;
}

}  // namespace vesk
