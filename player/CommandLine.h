// The player's command line: only the first parameter counts.
#pragma once

#include <string>
#include <vector>

namespace player {

struct StartRequest {
    bool console = false;      // show the Lisp console and run nothing
    bool notLisp = false;      // pass the script through the external converter first
    std::string script;        // the start-up script, unless console
    bool scriptNamed = false;  // the script was named by -F= (not the default Tolvex.l)
};

// params are the parameters after the program's name; exeDir ends with a separator.
StartRequest ReadCommandLine(const std::vector<std::string>& params, const std::string& exeDir);

}  // namespace player
