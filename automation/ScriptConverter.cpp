#include "ScriptConverter.h"

namespace automation {

std::optional<std::string> ConvertScript(host::Host& host, const session::PlayerState& player,
                                         const std::string& name) {
    if (!player.NotLisp) return name;
    // The name is quoted so that a name with blanks reaches the converter as one argument.
    host::ProcessRequest convert;
    convert.commandLine = player.ExeDir + "prep.exe \"" + name + "\"";
    convert.wait = true;
    convert.pollMs = 100;
    if (!host.StartProcess(convert)) return std::nullopt;
    return player.ExeDir + "prep.l";
}

}  // namespace automation
