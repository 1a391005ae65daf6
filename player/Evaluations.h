// The two evaluations the player starts itself: the start-up script on the first paint (and on
// a reload), and the Lisp console's run of its whole text.
#pragma once

#include <string>
#include <vector>

#include "Interpreter.h"

namespace player {

// A fresh interpreter loads the script (a missing one does nothing); when it ends, any input
// block is released. An error leaves before that release.
void RunStartupScript(lisp::Interpreter& lisp, const std::string& script);

// The console's result line for its text: a blank and the printed value of the last form.
std::string RunConsoleText(lisp::Interpreter& lisp, const std::vector<std::string>& lines);

}  // namespace player
