// The embedding the player gives its interpreter (names, globals, hooks), with the handlers a
// test chooses: an interpreter then registers exactly what the player's does.
#pragma once

#include "Builtins.h"
#include "Embedding.h"
#include "Host.h"
#include "PlayerEmbedding.h"
#include "PlayerState.h"

namespace test_support {

inline lisp::Embedding PlayerEmbeddingWith(host::Host& host, session::PlayerState& player,
                                           lisp::BuiltinTables tables) {
    lisp::Embedding embedding = automation::PlayerEmbedding(host, player);
    embedding.tables = std::move(tables);
    return embedding;
}

}  // namespace test_support
