// One run of vesk: the interpreter set up as the player sets it up, then -e TEXT or FILE.
#pragma once

#include <ostream>
#include <string>

#include "VeskOptions.h"

namespace vesk {

// Runs the options; writes the result to out and reports to err (already converted when
// --utf8 is given). exeDir: the program's directory, ending with the path separator.
// Gives the exit status.
int RunVesk(const VeskOptions& options, const std::string& exeDir, std::ostream& out,
            std::ostream& err);

}  // namespace vesk
