// The texts of the player script lines that the recorder writes, one function per kind of line.
#pragma once

#include <string>

#include "InputChange.h"

namespace recorder {

// A line in the written form: enclosed in parentheses, or bare in NotLispMode.
std::string LineOf(const std::string& call, bool notLispMode);

// name is the key's RecorderKeyNames entry as it stands.
std::string ClickCall(ScreenPoint at, const std::string& name);
std::string KeyCall(const std::string& name);
std::string ModifierCall(const std::string& name, bool down);
std::string SleepCall(int ms);
std::string WaitWindowCall(const std::string& title);
std::string ActivateWindowCall(const std::string& title);
// The origin put at the foreground window's top-left corner.
std::string SetOriginToWindowCall();
std::string SetOriginCall(ScreenPoint origin);

// text as a script string: between double quotes, with a backslash before each single-byte
// double quote and backslash (the second byte of a double-byte character is left alone).
std::string LispStringLiteral(const std::string& text);

}  // namespace recorder
