// Every built-in a desktop program gives its interpreter: the standard groups and the
// automation group over the program's host and player window, with the key display names
// built once. It must outlive the interpreter that uses its tables.
#pragma once

#include "Automation.h"
#include "Builtins.h"
#include "Host.h"

namespace automation {

class DesktopBuiltins {
  public:
    DesktopBuiltins(host::Host& host, PlayerWindow& window);
    DesktopBuiltins(const DesktopBuiltins&) = delete;
    DesktopBuiltins& operator=(const DesktopBuiltins&) = delete;

    lisp::BuiltinTables Tables();
    // What the automation built-ins work on, for the program's own calls of them.
    AutomationContext& Context() { return context_; }

  private:
    KeyDisplayNames keyDisplayNames_;
    AutomationContext context_;
};

}  // namespace automation
