// What a second player started from the same folder hands to the running one: its current
// directory and its command line's parameters, in one block of bytes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace player {

struct InstanceMessage {
    std::string currentDirectory;
    std::vector<std::string> params;  // after the program's name
};

// The name of the folder's player (its mutex and its receiving window): the same for every
// spelling of the folder in other letter cases, different for other folders.
std::string InstanceName(const std::string& exeDir);

// A tag, then each field closed by a zero byte.
std::string EncodeInstanceMessage(const InstanceMessage& message);
// Nothing when the bytes are not such a block.
std::optional<InstanceMessage> DecodeInstanceMessage(const std::string& bytes);

// The parameters as the running player must read them: a relative "-F=" script path is
// taken from the directory the second player was started in.
std::vector<std::string> ParamsForRunningPlayer(const InstanceMessage& message);

}  // namespace player
