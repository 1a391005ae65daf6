// What the input form's keys and find dialog do to the grid and the history position.
#pragma once

#include <string>
#include <vector>

#include "FormGrid.h"

namespace automation {

// The grid with the history it browses: entries newest first, fields ended by TAB.
struct FormEdit {
    FormGrid& grid;
    const std::vector<std::string>& history;
    int& historyPos;            // -1: no entry shown
    std::string& lastFindText;  // the find text of the last completed search
};

// What a key asks of the window beyond the grid.
enum class KeyOutcome { Done, ShowFindDialog, ConfirmPaste, NotHandled };

// Virtual-key codes the form handles.
inline constexpr int kVkReturn = 0x0D;
inline constexpr int kVkLeft = 0x25;
inline constexpr int kVkRight = 0x27;

// Whether HandleFormKey acts on the key (the window need not look at the grid otherwise).
bool IsFormKey(int vk, bool ctrl);

// The grid's key-down handling: Ctrl+Left/Right, Ctrl+F/A/D/I/N/P and Enter.
KeyOutcome HandleFormKey(FormEdit& edit, int vk, bool ctrl);

// Fills the values from entry i of the history and makes row 0 current.
void ShowHistoryEntry(FormEdit& edit, int index);
// Writes each line of the text (lines end at CR LF) from the current row down.
void PasteLines(FormGrid& grid, const std::string& text);
// The find button: the newest entry holding every word of the text (split at single spaces;
// an empty word matches nothing), continuing after the last match when the text is unchanged.
// False when nothing more matches.
bool FindInHistory(FormEdit& edit, const std::string& findText);

}  // namespace automation
