// The external converter of the "notlisp" setting: a script is turned into Lisp by prep.exe
// beside the program, which writes prep.l there.
#pragma once

#include <optional>
#include <string>

#include "Host.h"
#include "PlayerState.h"

namespace automation {

// The file to read for the script `name`: the name itself unless NotLisp is on; then prep.l,
// once prep.exe has converted the script; nullopt when prep.exe cannot be started.
std::optional<std::string> ConvertScript(host::Host& host, const session::PlayerState& player,
                                         const std::string& name);

}  // namespace automation
