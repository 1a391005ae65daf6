#include "PlayerEmbedding.h"

#include "AutomationRegistry.h"
#include "ScriptConverter.h"

namespace automation {

lisp::Embedding PlayerEmbedding(host::Host& host, session::PlayerState& player) {
    lisp::Embedding embedding;
    embedding.names = AutomationRegistration();
    embedding.globals = [&player] { return GlobalRegistration(player.settings); };
    embedding.onInit = [&player] {
        player.OriginX = 0;
        player.OriginY = 0;
    };
    embedding.convertScript = [&host, &player](const std::string& name) {
        return ConvertScript(host, player, name);
    };
    embedding.breakCheck = {&player.BreakKey, &player.FormOpenFlag};
    return embedding;
}

}  // namespace automation
