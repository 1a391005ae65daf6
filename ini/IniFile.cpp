// Reading and editing the entries of an INI file held in memory.
#include <climits>

#include "IniFile.h"
#include "IniLine.h"

namespace ini {

using detail::LineKind;
using detail::ParsedLine;
using detail::ParseLine;
using detail::SameName;
using detail::TrimBlanks;

namespace {

const char kCrLf[] = "\r\n";

// Leading optionally signed decimal digits, clamped to the int range; 0 when there are none.
int LeadingInteger(const std::string& text) {
    size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++pos;
    long long number = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        number = number * 10 + (text[pos] - '0');
        if (number > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) number = -number;
    if (number > INT_MAX) return INT_MAX;
    if (number < INT_MIN) return INT_MIN;
    return static_cast<int>(number);
}

// A name or value that would change the file's structure if written.
bool BreaksLine(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

bool IsStorableSection(const std::string& name) {
    return !name.empty() && !BreaksLine(name) &&
           detail::FindChar(name, 0, ']') == std::string::npos;
}

bool IsStorableKey(const std::string& name) {
    return !name.empty() && !BreaksLine(name) && name[0] != '[' && name[0] != ';' &&
           detail::FindChar(name, 0, '=') == std::string::npos;
}

void AddUnique(std::vector<std::string>& names, const std::string& name) {
    for (const std::string& known : names) {
        if (SameName(known, name)) return;
    }
    names.push_back(name);
}

}  // namespace

void IniFile::SetText(const std::string& data) {
    lines_.clear();
    size_t start = 0;
    while (start < data.size()) {
        const size_t newline = data.find('\n', start);
        if (newline == std::string::npos) {
            lines_.push_back(Line{data.substr(start), std::string()});
            break;
        }
        const bool crlf = newline > start && data[newline - 1] == '\r';
        const size_t end = crlf ? newline - 1 : newline;
        lines_.push_back(Line{data.substr(start, end - start), crlf ? "\r\n" : "\n"});
        start = newline + 1;
    }
}

IniFile::EntryLocation IniFile::FindEntry(const std::string& section,
                                          const std::string& key) const {
    // Only the first section of a name counts, as with the platform's services.
    EntryLocation location{false, lines_.size(), false};
    for (size_t i = 0; i < lines_.size(); ++i) {
        const ParsedLine line = ParseLine(lines_[i].text);
        if (line.kind == LineKind::kSection) {
            if (location.sectionFound) break;
            if (SameName(line.name, section)) {
                location.sectionFound = true;
                location.index = i + 1;
            }
        } else if (!location.sectionFound) {
            continue;
        } else if (line.kind == LineKind::kEntry && SameName(line.name, key)) {
            return EntryLocation{true, i, true};
        } else if (!TrimBlanks(lines_[i].text).empty()) {
            location.index = i + 1;  // after the section's last non-blank line
        }
    }
    return location;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
    const EntryLocation location = FindEntry(section, key);
    if (!location.found) return defaultValue;
    return detail::ValueAsRead(ParseLine(lines_[location.index].text).value);
}

int IniFile::ReadInteger(const std::string& section, const std::string& key,
                         int defaultValue) const {
    const std::string value = ReadString(section, key, std::string());
    return value.empty() ? defaultValue : LeadingInteger(value);
}

std::vector<std::string> IniFile::ReadKeys(const std::string& section) const {
    std::vector<std::string> keys;
    bool inSection = false;
    for (const Line& text : lines_) {
        const ParsedLine line = ParseLine(text.text);
        if (line.kind == LineKind::kSection) {
            if (inSection) break;  // only the first section of the name counts
            inSection = SameName(line.name, section);
        } else if (inSection && line.kind == LineKind::kEntry) {
            AddUnique(keys, line.name);
        }
    }
    return keys;
}

std::vector<std::string> IniFile::ReadSections() const {
    std::vector<std::string> sections;
    for (const Line& text : lines_) {
        const ParsedLine line = ParseLine(text.text);
        if (line.kind == LineKind::kSection) AddUnique(sections, line.name);
    }
    return sections;
}

bool IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
    const std::string sectionName = TrimBlanks(section);
    const std::string keyName = TrimBlanks(key);
    const std::string valueText = value.c_str();
    if (!IsStorableSection(sectionName) || !IsStorableKey(keyName) || BreaksLine(valueText)) {
        return false;
    }
    const EntryLocation location = FindEntry(sectionName, keyName);
    if (location.found) {
        std::string& text = lines_[location.index].text;
        text = text.substr(0, ParseLine(text).valueStart) + valueText;
    } else if (location.sectionFound) {
        InsertLine(location.index, keyName + "=" + valueText);
    } else {
        AppendSection(sectionName, keyName + "=" + valueText);
    }
    return true;
}

void IniFile::InsertLine(size_t index, const std::string& text) {
    // Only the file's last line can lack a line end; it needs one before anything follows.
    if (index > 0 && lines_[index - 1].ending.empty()) lines_[index - 1].ending = kCrLf;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), Line{text, kCrLf});
}

void IniFile::AppendSection(const std::string& section, const std::string& entry) {
    if (!lines_.empty() && !TrimBlanks(lines_.back().text).empty()) {
        InsertLine(lines_.size(), std::string());  // a blank line between sections
    }
    InsertLine(lines_.size(), "[" + section + "]");
    InsertLine(lines_.size(), entry);
}

std::string IniFile::Text() const {
    std::string text;
    for (const Line& line : lines_) text += line.text + line.ending;
    return text;
}

}  // namespace ini
