// The INI reader and writer on any file: reads of sections and keys taken from the file itself,
// then a write that must read back.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "FuzzFile.h"
#include "IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = fuzz::WriteInputFile(data, size);
    const std::string text(reinterpret_cast<const char*>(data), size);
    // A section and a key the file may hold: the first two lines' texts.
    std::istringstream lines(text);
    std::string section, key;
    std::getline(lines, section);
    std::getline(lines, key);
    const std::string trimmedSection =
        section.size() > 2 ? section.substr(1, section.find(']') - 1) : section;
    key = key.substr(0, key.find('='));
    ini::ReadString(path, trimmedSection, key, "default");
    ini::ReadInteger(path, trimmedSection, key, 7);
    ini::ReadKeys(path, trimmedSection);
    const std::string value = "v1";
    if (ini::WriteString(path, "fuzz", "key", value) &&
        ini::ReadString(path, "fuzz", "key", "") != value) {
        std::abort();  // a written entry must read back
    }
    return 0;
}
