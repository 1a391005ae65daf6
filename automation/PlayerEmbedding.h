// What the player adds to the interpreter beside the built-in handlers: the automation names and
// global variables, the origin reset at every initialisation, the script converter of the
// "notlisp" setting and the break check on BreakKey (paused while the input form is open).
#pragma once

#include "Embedding.h"
#include "Host.h"
#include "PlayerState.h"

namespace automation {

// No tables: the caller adds the handlers. Host and player must outlive the interpreter.
lisp::Embedding PlayerEmbedding(host::Host& host, session::PlayerState& player);

}  // namespace automation
