// The desktop-automation built-in group: what a program needs to plug it into the interpreter.
//
//   automation::KeyDisplayNames names = automation::BuildKeyDisplayNames(host);
//   automation::AutomationContext context{window, names, player};
//   tables.push_back(automation::AutomationBuiltins(context));
//
// The context must outlive the interpreter that uses the table.
#pragma once

#include "Builtins.h"
#include "KeyDisplayNames.h"
#include "PlayerState.h"
#include "PlayerWindow.h"

namespace automation {

struct AutomationContext {
    PlayerWindow& window;
    const KeyDisplayNames& keyDisplayNames;
    session::PlayerState& player;
};

// The rows of the automation names.
lisp::BuiltinTable AutomationBuiltins(AutomationContext& context);

// Thrown by `halt` after the interpreter has been cleaned up: the program ends with exitCode,
// running its usual shutdown. It is no error, so it is no LispError.
struct HaltRequest {
    int exitCode = 0;
};

}  // namespace automation
