#include "VeskDesktop.h"

#include "StandardBuiltins.h"
#include "host/ReleaseInput.h"

namespace vesk {

VeskDesktop::VeskDesktop(host::Host& host)
    : host_(host),
      window_(host),
      keyDisplayNames_(automation::BuildKeyDisplayNames(host)),
      context_{window_, keyDisplayNames_} {}

VeskDesktop::~VeskDesktop() {
    host::ReleaseHeldInput(host_);
}

lisp::BuiltinTables VeskDesktop::BuiltinTables() {
    lisp::BuiltinTables tables = lisp::StandardBuiltinTables();
    tables.push_back(automation::AutomationBuiltins(context_));
    return tables;
}

}  // namespace vesk
