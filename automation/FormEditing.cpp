#include "FormEditing.h"

#include <algorithm>
#include <iterator>

#include "JString.h"

namespace automation {
namespace {

void OlderEntry(FormEdit& edit) {
    if (edit.historyPos < static_cast<int>(edit.history.size()) - 1) {
        ShowHistoryEntry(edit, edit.historyPos + 1);
    }
}

void NewerEntry(FormEdit& edit) {
    if (edit.historyPos > 0) {
        ShowHistoryEntry(edit, edit.historyPos - 1);
        return;
    }
    edit.historyPos = -1;
    edit.grid.ClearValues();
}

void SpreadWords(FormGrid& grid, const std::string& words) {
    for (const char* rest = words.c_str(); *rest != '\0';) {
        grid.PutAndAdvance(jstr::JCutToken(rest, " "));
    }
}

void DeleteValue(FormGrid& grid) {
    auto& values = grid.values;
    for (int r = grid.row; r <= grid.RowCount() - 3; ++r) {
        values[static_cast<std::size_t>(r)] = values[static_cast<std::size_t>(r) + 1];
    }
    if (grid.RowCount() >= 2) values[values.size() - 2].clear();
    values.back() = kEndValue;
}

void InsertValue(FormGrid& grid) {
    auto& values = grid.values;
    for (int r = grid.RowCount() - 2; r > grid.row; --r) {
        values[static_cast<std::size_t>(r)] = values[static_cast<std::size_t>(r) - 1];
    }
    values[static_cast<std::size_t>(grid.row)].clear();
}

void NewEntry(FormEdit& edit) {
    edit.grid.ClearValues();
    edit.grid.row = 0;
    edit.historyPos = -1;
}

KeyOutcome HandleCtrlKey(FormEdit& edit, int vk) {
    switch (vk) {
        case kVkLeft:
            OlderEntry(edit);
            return KeyOutcome::Done;
        case kVkRight:
            NewerEntry(edit);
            return KeyOutcome::Done;
        case 'F':
            edit.lastFindText.clear();
            return KeyOutcome::ShowFindDialog;
        case 'A':
            SpreadWords(edit.grid, edit.lastFindText);
            return KeyOutcome::Done;
        case 'D':
            DeleteValue(edit.grid);
            return KeyOutcome::Done;
        case 'I':
            InsertValue(edit.grid);
            return KeyOutcome::Done;
        case 'N':
            NewEntry(edit);
            return KeyOutcome::Done;
        case 'P':
            return KeyOutcome::ConfirmPaste;
        default:
            return KeyOutcome::NotHandled;
    }
}

// Every word occurs in the entry; an empty word occurs nowhere.
bool HoldsEveryWord(const std::string& entry, const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        if (word.empty() || jstr::JPos(word, entry) == 0) return false;
    }
    return true;
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    for (const char* rest = text.c_str(); *rest != '\0';) {
        words.push_back(jstr::JCutToken(rest, " "));
    }
    return words;
}

}  // namespace

bool IsFormKey(int vk, bool ctrl) {
    if (!ctrl) return vk == kVkReturn;
    static constexpr int kCtrlKeys[] = {kVkLeft, kVkRight, 'F', 'A', 'D', 'I', 'N', 'P'};
    return std::find(std::begin(kCtrlKeys), std::end(kCtrlKeys), vk) != std::end(kCtrlKeys);
}

KeyOutcome HandleFormKey(FormEdit& edit, int vk, bool ctrl) {
    if (ctrl) return HandleCtrlKey(edit, vk);
    if (vk != kVkReturn) return KeyOutcome::NotHandled;
    edit.grid.NextRow();
    return KeyOutcome::Done;
}

void ShowHistoryEntry(FormEdit& edit, int index) {
    edit.historyPos = index;
    FormGrid& grid = edit.grid;
    for (std::string& value : grid.values) value.clear();
    std::string entry = edit.history[static_cast<std::size_t>(index)];
    for (int r = 0; !entry.empty() && r < grid.EndRow(); ++r) {
        grid.values[static_cast<std::size_t>(r)] = jstr::JCutToken(entry, "\t");
    }
    grid.values.back() = kEndValue;
    grid.row = 0;
}

void PasteLines(FormGrid& grid, const std::string& text) {
    for (const char* rest = text.c_str(); *rest != '\0';) {
        grid.PutAndAdvance(jstr::JCutToken(rest, "\r\n"));
    }
}

bool FindInHistory(FormEdit& edit, const std::string& findText) {
    if (findText.empty()) return true;
    const std::vector<std::string> words = SplitWords(findText);
    const int last = static_cast<int>(edit.history.size()) - 1;
    int start = findText == edit.lastFindText ? edit.historyPos : -1;
    edit.lastFindText = findText;
    while (start < last) {
        ++start;
        if (HoldsEveryWord(edit.history[static_cast<std::size_t>(start)], words)) {
            ShowHistoryEntry(edit, start);
            return true;
        }
    }
    return false;
}

}  // namespace automation
