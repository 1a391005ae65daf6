#include "Evaluations.h"

#include "Host.h"
#include "LispError.h"

namespace player {

void RunStartupScript(lisp::Interpreter& lisp, const StartRequest& request) {
    lisp.InitInterpreter();
    if (!lisp.LoadFile(request.script) && request.scriptNamed) {
        throw lisp::LispError({}, {}, "起動スクリプトを読めません", request.script);
    }
    lisp.GetHost().BlockInput(false);
}

std::string RunConsoleText(lisp::Interpreter& lisp, const std::vector<std::string>& lines) {
    return " " + lisp.EvaluateConsoleText(lines);
}

}  // namespace player
