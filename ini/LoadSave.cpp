// Loading an INI file and replacing it safely. The path bytes reach the system as they are (the
// ANSI code page on Windows), so Shift-JIS file names work in both builds.
#include <cstdio>

#include "IniFile.h"
#include "ReplaceFile.h"

namespace ini {

fileio::ReadOutcome IniFile::Load(const std::string& path) {
    lines_.clear();
    std::string data;
    const fileio::ReadOutcome outcome = fileio::ReadRegularFile(path, data).outcome;
    if (outcome == fileio::ReadOutcome::kRead) SetText(data);
    return outcome;
}

bool IniFile::Save(const std::string& path) const {
    fileio::FileReplacement replacement(path);
    if (replacement.Error() != 0) return false;
    const std::string data = Text();
    if (std::fwrite(data.data(), 1, data.size(), replacement.File()) != data.size()) return false;
    return replacement.Commit() == 0;
}

}  // namespace ini
