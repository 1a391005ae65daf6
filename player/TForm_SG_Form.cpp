// The main window as the macro menu and the input form: the menu's items, the form's look, the
// grid drawn from its model and the grid's keys, the find dialog and the open dialog.
#include "Dialogs.h"
#include "ErrorReport.h"
#include "FormGridSource.h"
#include "IdleWindowSize.h"
#include "MacroMenu.h"
#include "TForm_SG.h"

namespace player {
namespace {

// A waiting menu or form looks at its condition at least this often.
constexpr DWORD kWaitBoundMs = 20;
constexpr int kValueCol = FormGridSource::kValueCol;
constexpr int kLabelCol = FormGridSource::kLabelCol;

}  // namespace

void TForm_SG::SetMenuItems(const std::vector<std::string>& captions) {
    Tolvex1.clear();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        Tolvex1.add(captions[i], [this, i] { MainMenuClick(static_cast<int>(i)); });
    }
    DrawMenuBar(handle());
}

// An error of the action is shown like any error of a window event; the choice is then kept.
void TForm_SG::MainMenuClick(int index) {
    const auto click = [this, index] {
        // What the closing menu left queued is read now, while this window is in front, as
        // open-menu does after its wait: read by the action's first call instead, it would take
        // input meant for the action's target.
        if (!menuForm_.MenuWaiting) AppliProcess();
        automation::MenuItemClicked(*lisp_, *this, index);
    };
    if (evaluations_ == 0) {
        RunIdleAction(click);
    } else {
        RunEvaluation(click);
    }
}

void TForm_SG::ActivateMainWindow() {
    SetForegroundWindow(handle());
    SetActiveWindow(handle());
}

// A reload asked for meanwhile ends the waiting script.
void TForm_SG::WaitForMessages() {
    AppliProcess();
    if (reloadPending_) throw ReloadRequest{};
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kWaitBoundMs, QS_ALLINPUT);
}

// The model is the grid's one owner: the window types into it and moves its current row.
void TForm_SG::GridChanged() {
    if (StringGrid1.rowCount() != grid_.RowCount()) StringGrid1.setRowCount(grid_.RowCount());
    const int row = grid_.row;
    if (StringGrid1.row() != row) StringGrid1.setRow(row);
    StringGrid1.refresh();
}

void TForm_SG::ShowForm(const automation::FormLook& look) {
    setText(look.title);
    FormStayOnTop(look.stayOnTop);
    FormBorderSingle(true);
    setBounds({look.left, look.top, look.width, look.height});
    StringGrid1.setColWidth(kLabelCol, look.labelWidth);
    StringGrid1.setColWidth(kValueCol, look.valueWidth);
    gridFont_ = gui::Font::FromPoints(look.fontName, look.fontSize);
    StringGrid1.setFont(gridFont_);
    StringGrid1.setDefaultRowHeight(2 - gridFont_.height());
    StringGrid1.onKeyDown = [this](WORD& key, gui::KeyShift shift) {
        StringGrid1KeyDown(key, shift);
    };
    FindDialog1.onFind = [this] { FindDialog1Find(); };
}

void TForm_SG::SetStatusText(const std::string& text) {
    if (text == statusText_) return;
    statusText_ = text;
    Panel1.setCaption(text);
}

void TForm_SG::CloseForm() {
    FormBorderSingle(false);
    gui::Bounds b = bounds();
    b.width = kIdleWidth;
    b.height = kIdleHeight;
    setBounds(b);
    FormStayOnTop(false);
}

std::optional<std::string> TForm_SG::OpenFileDialog(const automation::OpenDialogRequest& request) {
    if (request.initialDir) OpenDialog1.initialDir = *request.initialDir;
    if (request.filter) OpenDialog1.filter = *request.filter;
    if (!OpenDialog1.execute(handle())) return std::nullopt;
    return OpenDialog1.fileName;
}

automation::FormEdit TForm_SG::FormEditOf() {
    return automation::FormEdit{Grid(), menuForm_.HistoryList, menuForm_.HistoryPos, lastFindText_};
}

// Enter is consumed: the grid's own Enter would open the editor on the row just left.
void TForm_SG::StringGrid1KeyDown(WORD& key, gui::KeyShift shift) {
    if (!automation::IsFormKey(key, shift.ctrl)) return;
    automation::FormEdit edit = FormEditOf();
    switch (automation::HandleFormKey(edit, key, shift.ctrl)) {
        case automation::KeyOutcome::Done:
            GridChanged();
            if (key == VK_RETURN) key = 0;
            return;
        case automation::KeyOutcome::ShowFindDialog:
            FindDialog1.options = FR_DOWN | FR_NOMATCHCASE | FR_NOUPDOWN | FR_NOWHOLEWORD;
            FindDialog1.show(handle());
            return;
        case automation::KeyOutcome::ConfirmPaste:
            PasteFromClipboard();
            return;
        case automation::KeyOutcome::NotHandled:
            return;
    }
}

void TForm_SG::PasteFromClipboard() {
    const int answer = gui::ShowMessageBox(
        handle(), "クリップボードから、現在のセル位置にペーストします。よろしいですか？",
        player_.AppTitle, MB_YESNO | MB_SETFOREGROUND);
    if (answer != IDYES) return;
    automation::PasteLines(Grid(), host_.ClipboardText());
    GridChanged();
}

void TForm_SG::FindDialog1Find() {
    automation::FormEdit edit = FormEditOf();
    if (automation::FindInHistory(edit, FindDialog1.findText())) {
        GridChanged();
        return;
    }
    gui::ShowMessageBox(nullptr, "検索対象がありません", player_.AppTitle, MB_SETFOREGROUND);
}

}  // namespace player
