// One-call reads and writes that load the file each time, as the private-profile services do.
#include "IniFile.h"

namespace ini {

namespace {

IniFile LoadForReading(const std::string& path) {
    IniFile file;
    file.Load(path);  // a missing or unreadable file reads as empty: every read gives its default
    return file;
}

}  // namespace

std::string ReadString(const std::string& path, const std::string& section, const std::string& key,
                       const std::string& defaultValue) {
    return LoadForReading(path).ReadString(section, key, defaultValue);
}

int ReadInteger(const std::string& path, const std::string& section, const std::string& key,
                int defaultValue) {
    return LoadForReading(path).ReadInteger(section, key, defaultValue);
}

std::vector<std::string> ReadKeys(const std::string& path, const std::string& section) {
    return LoadForReading(path).ReadKeys(section);
}

bool WriteString(const std::string& path, const std::string& section, const std::string& key,
                 const std::string& value) {
    IniFile file;
    const fileio::ReadOutcome loaded = file.Load(path);
    if (loaded != fileio::ReadOutcome::kRead && loaded != fileio::ReadOutcome::kMissing) {
        return false;
    }
    return file.WriteString(section, key, value) && file.Save(path);
}

}  // namespace ini
