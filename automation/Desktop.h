// What every automation operation works on, and the rules they share: the input-block guard,
// the pause after an action and the "Err:" message box.
#pragma once

#include <string>

#include "Builtins.h"
#include "Host.h"
#include "KeyDisplayNames.h"
#include "PlayerState.h"
#include "PlayerWindow.h"

namespace automation {

struct Desktop {
    host::Host& host;
    lisp::PlayerState& player;
    PlayerWindow& window;
    const KeyDisplayNames& keyDisplayNames;
};

// The desktop of a call of the automation group.
Desktop DesktopOf(lisp::BuiltinCall& call);

// SuspendInputBlock: lifts (true) or restores (false) the input block and stops or restarts the
// countdown timer; BlockInputCount is left as it is.
void SuspendInputBlock(Desktop& desktop, bool lift);
// The guard's two steps: each acts only while a block is in force (BlockInputCount > 0).
void LiftInputBlock(Desktop& desktop);
void RestoreInputBlock(Desktop& desktop);

// The guard around a dialog or form the person works in: the block is lifted for its lifetime.
class InputBlockLifted {
  public:
    explicit InputBlockLifted(Desktop& desktop) : desktop_(desktop) { LiftInputBlock(desktop_); }
    ~InputBlockLifted() { RestoreInputBlock(desktop_); }
    InputBlockLifted(const InputBlockLifted&) = delete;
    InputBlockLifted& operator=(const InputBlockLifted&) = delete;

  private:
    Desktop& desktop_;
};

// The pause after key and click: AutoSleepMs, when above 0.
void AfterActionPause(Desktop& desktop);

// A message box without owner: caption AppTitle, an OK button, brought to the foreground.
void ShowPlayerMessage(Desktop& desktop, const std::string& text);

// The screen position of the foreground window's text caret (pending messages handled first).
host::Point CaretScreenPos(Desktop& desktop);

}  // namespace automation
