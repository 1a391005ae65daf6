// The two evaluations the player starts itself: the start-up script on the first paint (and on
// a reload), and the Lisp console's run of its whole text.
#pragma once

#include <string>
#include <vector>

#include "CommandLine.h"
#include "Interpreter.h"

namespace player {

// A fresh interpreter loads the request's script; when it ends, any input block is released.
// An error leaves before that release. A missing default script does nothing; a missing script
// named on the command line is an error naming it.
void RunStartupScript(lisp::Interpreter& lisp, const StartRequest& request);

// The console's result line for its text: a blank and the printed value of the last form.
std::string RunConsoleText(lisp::Interpreter& lisp, const std::vector<std::string>& lines);

}  // namespace player
