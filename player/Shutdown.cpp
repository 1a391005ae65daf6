#include "Shutdown.h"

namespace player {

void Shutdown(host::Host& host, lisp::PlayerState& player, lisp::Interpreter& lisp,
              ShutdownWindow& window) {
    host.ReleaseAllInput();
    window.FreeMenuItems();
    player.MenuItemCount = 0;
    player.HistoryList.clear();
    player.HistoryCount = 0;
    lisp.CleanupInterpreter();
    window.RemoveTrayIcon();
    window.ProcessPendingMessages();
}

}  // namespace player
