#include "Shutdown.h"

namespace player {

void Shutdown(host::Host& host, automation::MenuFormState& menuForm, lisp::Interpreter& lisp,
              ShutdownWindow& window) {
    host.ReleaseAllInput();
    window.FreeMenuItems();
    menuForm.MenuItemCount = 0;
    menuForm.HistoryList.clear();
    menuForm.HistoryCount = 0;
    lisp.CleanupInterpreter();
    window.RemoveTrayIcon();
    window.ProcessPendingMessages();
}

}  // namespace player
