// Everything a desktop program gives its interpreter: the standard groups and the automation
// group over the program's host, player window and player state (with the key display names
// built once), and the rest of the player's embedding (PlayerEmbedding.h). It must outlive the
// interpreter.
#pragma once

#include "Automation.h"
#include "Embedding.h"
#include "Host.h"
#include "PlayerState.h"

namespace automation {

class DesktopBuiltins {
  public:
    DesktopBuiltins(host::Host& host, PlayerWindow& window, session::PlayerState& player);
    DesktopBuiltins(const DesktopBuiltins&) = delete;
    DesktopBuiltins& operator=(const DesktopBuiltins&) = delete;

    lisp::Embedding Embedding();
    // What the automation built-ins work on, for the program's own calls of them.
    AutomationContext& Context() { return context_; }

  private:
    host::Host& host_;
    session::PlayerState& player_;
    KeyDisplayNames keyDisplayNames_;
    AutomationContext context_;
};

}  // namespace automation
