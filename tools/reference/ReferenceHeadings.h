// The names the user's reference describes: one entry per heading line "### `name`".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reference {

// The names of the entry headings in a reference text, in order of appearance.
std::vector<std::string> ReferenceHeadings(std::string_view text);

struct NameDrift {
    std::vector<std::string> undocumented;  // registered, with no entry
    std::vector<std::string> unregistered;  // an entry, not registered
    std::vector<std::string> repeated;      // more than one entry
};

NameDrift CompareNames(const std::vector<std::string>& registered,
                       const std::vector<std::string>& documented);

}  // namespace reference
