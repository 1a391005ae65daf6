#include "PathParts.h"

#include "JString.h"

namespace recorder {
namespace {

// The byte count of the directory part.
size_t DirectoryLength(const std::string& path) {
    size_t length = 0;
    const char* start = path.c_str();
    for (const char* pos = start; *pos != '\0';) {
        const bool separator = !jstr::JIsLeadChar(pos) && (*pos == '\\' || *pos == '/');
        jstr::JNextChar(pos);
        if (separator) length = static_cast<size_t>(pos - start);
    }
    return length;
}

}  // namespace

std::string DirectoryPart(const std::string& path) {
    return path.substr(0, DirectoryLength(path));
}

std::string FileNamePart(const std::string& path) {
    return path.substr(DirectoryLength(path));
}

}  // namespace recorder
