#include "InstanceMessage.h"

#include <cstdint>
#include <cstdio>

namespace player {
namespace {

const char kTag[] = "Tolvex command line 1";

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsScriptSwitch(const std::string& param) {
    if (param.size() < 3) return false;
    return (param[0] == '-' || param[0] == '/') && AsciiUpper(param[1]) == 'F' && param[2] == '=';
}

// "C:\...", "\\server\..." and "\..." name their place themselves.
bool IsRelativePath(const std::string& path) {
    if (path.empty()) return false;
    if (path[0] == '\\' || path[0] == '/') return false;
    return !(path.size() >= 2 && path[1] == ':');
}

}  // namespace

// FNV-1a over the folder with its ASCII letters in upper case, the separators made one.
std::string InstanceName(const std::string& exeDir) {
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : exeDir) {
        const char folded = c == '/' ? '\\' : AsciiUpper(c);
        hash = (hash ^ static_cast<unsigned char>(folded)) * 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return std::string("Tolvex.player.") + hex;
}

std::string EncodeInstanceMessage(const InstanceMessage& message) {
    std::string bytes(kTag, sizeof kTag);
    bytes += message.currentDirectory;
    bytes += '\0';
    for (const std::string& param : message.params) {
        bytes += param;
        bytes += '\0';
    }
    return bytes;
}

std::optional<InstanceMessage> DecodeInstanceMessage(const std::string& bytes) {
    const std::string tag(kTag, sizeof kTag);
    if (bytes.compare(0, tag.size(), tag) != 0 || bytes.back() != '\0') return std::nullopt;
    std::vector<std::string> fields;
    for (std::size_t from = tag.size(); from < bytes.size();) {
        const std::size_t end = bytes.find('\0', from);
        fields.push_back(bytes.substr(from, end - from));
        from = end + 1;
    }
    if (fields.empty()) return std::nullopt;
    InstanceMessage message;
    message.currentDirectory = fields.front();
    message.params.assign(fields.begin() + 1, fields.end());
    return message;
}

std::vector<std::string> ParamsForRunningPlayer(const InstanceMessage& message) {
    std::vector<std::string> params = message.params;
    if (params.empty() || !IsScriptSwitch(params.front())) return params;
    const std::string path = params.front().substr(3);
    if (!IsRelativePath(path) || message.currentDirectory.empty()) return params;
    std::string directory = message.currentDirectory;
    if (directory.back() != '\\' && directory.back() != '/') directory += '\\';
    params.front() = params.front().substr(0, 3) + directory + path;
    return params;
}

}  // namespace player
