// What the player does when an error escapes an evaluation (the start-up script, a console run,
// a menu action): it lets go of what the script held, then shows the report in the error box.
#pragma once

#include <functional>
#include <string>

#include "Host.h"
#include "PlayerState.h"

namespace player {

// The box's text: the report, with a full stop appended when its last character sorts after
// the full stop.
std::string ErrorBoxText(const std::string& report);

// Releases the keys and buttons the script pressed and did not release, and lifts its input
// block; keys the script did not press are not touched.
void MendAfterError(host::Host& host, session::PlayerState& player);

// Mends, then shows the modal error box (stop icon, OK, caption AppTitle).
void ReportEscapedError(host::Host& host, session::PlayerState& player, const std::string& report);

// How an evaluation run by RunGuarded ended.
struct EvaluationEnd {
    bool halted = false;  // `halt` asked the player to end
    int exitCode = 0;
};

// Thrown out of a waiting built-in when the player is to start its script afresh: it ends the
// evaluation quietly.
struct ReloadRequest {};

// Runs an evaluation from an event handler: an escaping error is reported and the player stays
// usable; `halt` is handed back to the caller, which ends the player; a ReloadRequest ends it.
EvaluationEnd RunGuarded(host::Host& host, session::PlayerState& player,
                         const std::function<void()>& evaluation);

}  // namespace player
