#include "TitleList.h"

#include "JString.h"

namespace automation {
namespace {

const std::string kSeparator = "***";

// Byte offset of the next separator, matched at character boundaries; npos when there is none.
std::size_t FindSeparator(const std::string& list) {
    for (const char* pos = list.c_str(); *pos != '\0';) {
        if (jstr::JStartsWith(pos, kSeparator.c_str())) {
            return static_cast<std::size_t>(pos - list.c_str());
        }
        jstr::JNextChar(pos);
    }
    return std::string::npos;
}

// Removes the first entry and its separator (everything, when no separator is left).
void DropEntry(std::string& list) {
    const std::size_t end = FindSeparator(list);
    list.erase(0, end == std::string::npos ? std::string::npos : end + kSeparator.size());
}

}  // namespace

std::string CollectWindowTitles(host::Host& host) {
    std::string list;
    for (host::WindowId window : host.TopLevelWindows()) {
        list += host.ListedWindowTitle(window) + kSeparator;
    }
    return list;
}

// A first window without a title contributes an empty entry that is not counted. (Only an empty
// entry is skipped: a first title that merely starts with "*" is a title like any other.)
std::string NthListedTitle(std::string titleList, int n) {
    if (FindSeparator(titleList) == 0) DropEntry(titleList);
    for (int i = 1; !titleList.empty() && i < n; ++i) DropEntry(titleList);
    return titleList.substr(0, FindSeparator(titleList));
}

}  // namespace automation
