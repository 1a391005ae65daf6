// What every automation operation works on, and the rules they share: the pause after an
// action and the "Err:" message box. The input-block guard is the core's (InputBlock.h).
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
    session::PlayerState& player;
    PlayerWindow& window;
    const KeyDisplayNames& keyDisplayNames;
};

// The desktop of a call of the automation group.
Desktop DesktopOf(lisp::BuiltinCall& call);
// Its player state alone.
session::PlayerState& PlayerOf(lisp::BuiltinCall& call);

// The pause after key and click: AutoSleepMs, when above 0.
void AfterActionPause(Desktop& desktop);

// A message box without owner: caption AppTitle, an OK button, brought to the foreground.
void ShowPlayerMessage(Desktop& desktop, const std::string& text);

// The screen position of the foreground window's text caret (pending messages handled first).
host::Point CaretScreenPos(Desktop& desktop);

}  // namespace automation
