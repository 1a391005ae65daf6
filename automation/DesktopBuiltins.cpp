#include "DesktopBuiltins.h"

#include "PlayerEmbedding.h"
#include "StandardBuiltins.h"

namespace automation {

DesktopBuiltins::DesktopBuiltins(host::Host& host, PlayerWindow& window,
                                 session::PlayerState& player)
    : host_(host),
      player_(player),
      keyDisplayNames_(BuildKeyDisplayNames(host)),
      context_{window, keyDisplayNames_, player} {}

lisp::Embedding DesktopBuiltins::Embedding() {
    lisp::Embedding embedding = PlayerEmbedding(host_, player_);
    embedding.tables = lisp::StandardBuiltinTables(player_);
    embedding.tables.push_back(AutomationBuiltins(context_));
    return embedding;
}

}  // namespace automation
