#include "HistoryFile.h"

#include <algorithm>

#include "FileText.h"
#include "StoreFile.h"

namespace automation {
namespace {

// Reads the file's lines, or shows the message for a missing file and gives none.
std::vector<std::string> ReadIfPresent(const std::string& path, const std::string& kind,
                                       const std::function<void(const std::string&)>& show) {
    std::vector<std::string> lines;
    const std::string native = lisp::NativePath(path);
    if (!lisp::FileExists(native)) {
        show("Err:" + kind + " " + path + " が存在しません。処理は続行します");
        return lines;
    }
    lisp::ReadStoreFile(native, lines);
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
    for (auto entry = history.begin(); entry != history.end() && copied <= historyCount;
         ++entry) {
        if (*entry == current) continue;
        lines.push_back(*entry);
        ++copied;
    }
    return lines;
}

void MergePermanentLines(std::vector<std::string>& history, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (std::find(history.rbegin(), history.rend(), line) == history.rend()) {
            history.push_back(line);
        }
    }
}

void LoadHistory(std::vector<std::string>& history, const HistorySources& sources,
                 const std::function<void(const std::string&)>& showMessage) {
    history.clear();
    if (!sources.historyFile.empty()) {
        history = ReadIfPresent(sources.historyFile, "ヒストリファイル", showMessage);
    }
    if (!sources.permanentFile.empty()) {
        MergePermanentLines(history,
                            ReadIfPresent(sources.permanentFile, "パーマネントファイル", showMessage));
    }
}

void WriteHistoryFile(const std::string& path, const std::vector<std::string>& lines) {
    lisp::RewriteStoreFile(lisp::NativePath(path), lines);
}

}  // namespace automation
