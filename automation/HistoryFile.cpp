#include "HistoryFile.h"

#include <string_view>
#include <unordered_set>

#include "FileText.h"
#include "StoreFile.h"

namespace automation {
namespace {

// Reads the file's lines, or shows the message for a missing file and gives none.
std::vector<std::string> ReadIfPresent(const std::string& path, const std::string& kind,
                                       const std::function<void(const std::string&)>& show,
                                       const lisp::FileReader& reader) {
    std::vector<std::string> lines;
    const std::string native = lisp::NativePath(path);
    if (!lisp::FileExists(native)) {
        show("Err:" + kind + " " + path + " が存在しません。処理は続行します");
        return lines;
    }
    lisp::ReadStoreFile(native, lines, reader);
    return lines;
}

}  // namespace

std::string CurrentEntry(const FormGrid& grid) {
    int n = grid.EndRow();
    while (n > 0 && grid.values[static_cast<std::size_t>(n) - 1].empty()) --n;
    std::string entry;
    for (int r = 0; r < n; ++r) entry += grid.values[static_cast<std::size_t>(r)] + "\t";
    return entry;
}

std::vector<std::string> HistoryFileLines(const std::string& current,
                                          const std::vector<std::string>& history,
                                          int historyCount) {
    std::vector<std::string> lines;
    if (!current.empty()) lines.push_back(current);
    int copied = 0;
    for (auto entry = history.begin(); entry != history.end() && copied <= historyCount; ++entry) {
        if (*entry == current) continue;
        lines.push_back(*entry);
        ++copied;
    }
    return lines;
}

// One look-up per line in a set of the lines held so far: a permanent file of many thousand
// lines merges in linear time.
void MergePermanentLines(std::vector<std::string>& history, const std::vector<std::string>& lines) {
    // Reserved first: the set views the history's strings, which must not move.
    history.reserve(history.size() + lines.size());
    std::unordered_set<std::string_view> held(history.begin(), history.end());
    for (const std::string& line : lines) {
        if (held.insert(line).second) history.push_back(line);
    }
}

void LoadHistory(std::vector<std::string>& history, const HistorySources& sources,
                 const std::function<void(const std::string&)>& showMessage,
                 const lisp::FileReader& reader) {
    history.clear();
    if (!sources.historyFile.empty()) {
        history = ReadIfPresent(sources.historyFile, "ヒストリファイル", showMessage, reader);
    }
    if (!sources.permanentFile.empty()) {
        MergePermanentLines(history, ReadIfPresent(sources.permanentFile, "パーマネントファイル",
                                                   showMessage, reader));
    }
}

void WriteHistoryFile(const std::string& path, const std::vector<std::string>& lines) {
    lisp::RewriteStoreFile(lisp::NativePath(path), lines);
}

}  // namespace automation
