// INI files with the behaviour of the Windows private-profile services, in portable C++.
//
// Section and key names match without regard to ASCII case, only the first section of a name
// counts, blanks around names and values are ignored, a value in a pair of quotes loses them, a
// value read is at most 1023 bytes, and a write changes only the line of its key (or adds one),
// keeping every other line byte for byte. Texts are Shift-JIS bytes throughout. Paths are handed
// unchanged to the standard C file functions.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ReadFile.h"

namespace ini {

// The longest value a read returns, in bytes.
constexpr size_t kMaxValueBytes = 1023;

// The lines of one INI file, kept with their own line ends so that a save changes nothing but
// the written entries.
class IniFile {
  public:
    // Replaces the content with the file at path, read as fileio::ReadRegularFile reads it; a
    // file that is missing, unreadable or refused (not a regular file, too large) leaves it empty.
    fileio::ReadOutcome Load(const std::string& path);
    // Replaces the content with the lines of data, the bytes of an INI file.
    void SetText(const std::string& data);
    // Writes the content to a temporary file beside path and then puts it in path's place, so
    // a failed write leaves the old file as it was. False when anything failed.
    bool Save(const std::string& path) const;

    // The value of key in section, or defaultValue when either is missing.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    // The leading (optionally signed) decimal digits of the value, 0 when there are none,
    // defaultValue when the key is missing or its value is empty.
    int ReadInteger(const std::string& section, const std::string& key, int defaultValue) const;
    // Key names of section as written in the file, each once, in file order.
    std::vector<std::string> ReadKeys(const std::string& section) const;
    // Section names as written in the file, each once, in file order.
    std::vector<std::string> ReadSections() const;

    // Sets key in section to value: in place when the key exists, otherwise appended to the
    // section, which is appended to the file when missing. False (nothing changed) when a name
    // is empty or a name or the value cannot be stored on one line.
    bool WriteString(const std::string& section, const std::string& key, const std::string& value);

    // The file's bytes as Save writes them.
    std::string Text() const;

  private:
    struct Line {
        std::string text;
        std::string ending;  // "\r\n", "\n" or, for a last line without one, empty
    };
    struct EntryLocation {
        bool found;
        size_t index;  // the entry's line when found, else where a new entry belongs
        bool sectionFound;
    };

    EntryLocation FindEntry(const std::string& section, const std::string& key) const;
    void InsertLine(size_t index, const std::string& text);
    void AppendSection(const std::string& section, const std::string& entry);

    std::vector<Line> lines_;
};

// One-call forms, each loading the file: reads give the default when the file is missing or
// unreadable; a write creates a missing file and reports any failure as false.
std::string ReadString(const std::string& path, const std::string& section, const std::string& key,
                       const std::string& defaultValue);
int ReadInteger(const std::string& path, const std::string& section, const std::string& key,
                int defaultValue);
std::vector<std::string> ReadKeys(const std::string& path, const std::string& section);
bool WriteString(const std::string& path, const std::string& section, const std::string& key,
                 const std::string& value);

}  // namespace ini
