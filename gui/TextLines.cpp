#include "TextLines.h"

namespace gui {
namespace {

const std::string kLineBreak = "\r\n";

bool EndsWithLineBreak(const std::string& text) {
    return text.size() >= kLineBreak.size() &&
           text.compare(text.size() - kLineBreak.size(), kLineBreak.size(), kLineBreak) == 0;
}

}  // namespace

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(kLineBreak, start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + kLineBreak.size();
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? kLineBreak : "") + lines[i];
    return text;
}

std::string LineToAppend(const std::string& text, const std::string& line) {
    return text.empty() || EndsWithLineBreak(text) ? line : kLineBreak + line;
}

std::vector<char> FilterList(const std::string& filter) {
    std::vector<char> list(filter.begin(), filter.end());
    for (char& c : list) {
        if (c == '|') c = '\0';
    }
    list.push_back('\0');
    list.push_back('\0');
    return list;
}

}  // namespace gui
