#include "Evaluations.h"

#include "Host.h"

namespace player {

void RunStartupScript(lisp::Interpreter& lisp, const std::string& script) {
    lisp.InitInterpreter();
    lisp.LoadFile(script);
    lisp.GetHost().BlockInput(false);
}

std::string RunConsoleText(lisp::Interpreter& lisp, const std::vector<std::string>& lines) {
    return " " + lisp.EvaluateConsoleText(lines);
}

}  // namespace player
