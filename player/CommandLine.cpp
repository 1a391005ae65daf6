#include "CommandLine.h"

namespace player {
namespace {

// Only ASCII letters: a double-byte character's trail byte may look like one.
std::string AsciiUpper(const std::string& text) {
    std::string upper = text;
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

}  // namespace

StartRequest ReadCommandLine(const std::vector<std::string>& params, const std::string& exeDir) {
    StartRequest request;
    const std::string first = params.empty() ? std::string() : params.front();
    const std::string switchText = AsciiUpper(first);
    if (switchText == "-LISP" || switchText == "/LISP") {
        request.console = true;
        return request;
    }
    const std::string head = switchText.substr(0, 3);
    if (head == "-F=" || head == "/F=") {
        request.script = first.substr(3);
        request.scriptNamed = true;
        return request;
    }
    request.notLisp = switchText == "-NOTLISP" || switchText == "/NOTLISP";
    request.script = exeDir + "Tolvex.l";
    return request;
}

}  // namespace player
