// The input form's history: the entry of the grid's values, the history file's new lines, and
// the history list read from the history file and the permanent file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "FileText.h"
#include "FormGrid.h"

namespace automation {

// The data rows' values down to the last non-empty one, each followed by a TAB; "" when all
// are empty.
std::string CurrentEntry(const FormGrid& grid);

// The history file's new lines: the current entry (unless empty), then up to historyCount + 1
// earlier entries that differ from it, in their order.
std::vector<std::string> HistoryFileLines(const std::string& current,
                                          const std::vector<std::string>& history,
                                          int historyCount);

// Appends the permanent file's lines that the history does not hold yet.
void MergePermanentLines(std::vector<std::string>& history, const std::vector<std::string>& lines);

struct HistorySources {
    std::string historyFile;    // "" for none
    std::string permanentFile;  // "" for none
};

// Refills the history from the two files; a missing file is shown by its message and skipped.
// An unreadable file raises the platform's input/output error; one that is not a regular file
// or is too large, the reader's report.
void LoadHistory(std::vector<std::string>& history, const HistorySources& sources,
                 const std::function<void(const std::string&)>& showMessage,
                 const lisp::FileReader& reader);

// Rewrites the history file safely: a failure raises the platform's input/output error and
// leaves the old file as it was.
void WriteHistoryFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace automation
