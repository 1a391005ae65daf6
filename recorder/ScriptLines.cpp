#include "ScriptLines.h"

#include "JString.h"

namespace recorder {
namespace {

std::string Coordinates(ScreenPoint at) {
    return std::to_string(at.x) + " " + std::to_string(at.y);
}

}  // namespace

std::string LineOf(const std::string& call, bool notLispMode) {
    return notLispMode ? call : "(" + call + ")";
}

std::string ClickCall(ScreenPoint at, const std::string& name) {
    return "click " + Coordinates(at) + " " + name;
}

std::string KeyCall(const std::string& name) {
    return "key \"" + name + "\"";
}

std::string ModifierCall(const std::string& name, bool down) {
    return "key " + name + (down ? "++]\"" : "--]\"");
}

std::string SleepCall(int ms) {
    return "sleep " + std::to_string(ms);
}

std::string WaitWindowCall(const std::string& title) {
    return "wait-window " + LispStringLiteral(title) + " 10000";
}

std::string ActivateWindowCall(const std::string& title) {
    return "activate-window " + LispStringLiteral(title);
}

std::string SetOriginToWindowCall() {
    return "set-origin (get-window-x-pos) (get-window-y-pos)";
}

std::string SetOriginCall(ScreenPoint origin) {
    return "set-origin " + Coordinates(origin);
}

std::string LispStringLiteral(const std::string& text) {
    std::string literal = "\"";
    const char* pos = text.c_str();
    while (*pos != '\0') {
        if (*pos == '"' || *pos == '\\') literal += '\\';
        jstr::JCopyChar(literal, pos, true);
    }
    return literal + "\"";
}

}  // namespace recorder
