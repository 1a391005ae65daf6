#include "ReferenceHeadings.h"

#include <algorithm>
#include <set>

namespace reference {

namespace {

constexpr std::string_view kEntryStart = "### `";

std::string_view TrimLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    return line;
}

}  // namespace

std::vector<std::string> ReferenceHeadings(std::string_view text) {
    std::vector<std::string> names;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const auto line = TrimLineEnd(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.substr(0, kEntryStart.size()) != kEntryStart) continue;
        const auto name = line.substr(kEntryStart.size());
        if (name.size() < 2 || name.back() != '`') continue;
        names.emplace_back(name.substr(0, name.size() - 1));
    }
    return names;
}

NameDrift CompareNames(const std::vector<std::string>& registered,
                       const std::vector<std::string>& documented) {
    NameDrift drift;
    const std::set<std::string> known(registered.begin(), registered.end());
    std::set<std::string> seen;
    for (const auto& name : documented) {
        if (!seen.insert(name).second) drift.repeated.push_back(name);
        if (!known.count(name)) drift.unregistered.push_back(name);
    }
    for (const auto& name : registered) {
        if (!seen.count(name)) drift.undocumented.push_back(name);
    }
    return drift;
}

}  // namespace reference
