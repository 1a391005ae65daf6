#include "SparloForm.h"

#include "Dialogs.h"
#include "SparloIds.h"

namespace practice {
namespace {

using gui::Bounds;

// A button whose size the layout leaves at the usual one.
Bounds ButtonAt(int left, int top) {
    return {left, top, 75, 25};
}

int EditId(int n) {
    return kEditBase + n;
}
int ButtonId(int n) {
    return kButtonBase + n;
}
int LabelId(int n) {
    return kLabelBase + n;
}

const int kInitialPage = 5;  // "Dummy4"

}  // namespace

SparloForm::SparloForm()
    : gui::Form("Dummy", {208, 71, 352, 377}, gui::Font::FromHeight("ＭＳ Ｐゴシック", -12),
                "TForm1"),  // the window class by which scripts and test drivers find it
      PageControl1(*this, {0, 0, 0, 0}, kPageControlId),
      TabSheet1(PageControl1.addPage("Dummy1")),
      TabSheet2(PageControl1.addPage("Dummy2-1")),
      TabSheet3(PageControl1.addPage("2-2")),
      TabSheet4(PageControl1.addPage("2-3")),
      TabSheet5(PageControl1.addPage("Dummy3")),
      TabSheet6(PageControl1.addPage("Dummy4")),
      Label1(TabSheet1, 8, 8, "【入力項目】", LabelId(1)),
      Label2(TabSheet1, 16, 24, "・そのたびに違うデータを入力するところ", LabelId(2)),
      Edit2(TabSheet1, {24, 40, 217, 20}, EditId(2)),
      Edit3(TabSheet1, {24, 64, 217, 20}, EditId(3)),
      Edit1(TabSheet1, {24, 88, 217, 20}, EditId(1)),
      Label3(TabSheet1, 16, 120, "・必ず「123456」と入力するところ", LabelId(3)),
      Edit4(TabSheet1, {24, 136, 121, 20}, EditId(4)),
      Label4(TabSheet1, 8, 168, "【オプション指定】", LabelId(4)),
      CheckBox1(TabSheet1, {24, 184, 185, 17}, "必ずチェックする項目", kCheckBoxBase + 1),
      CheckBox2(TabSheet1, {24, 200, 177, 17}, "チェックしない項目", kCheckBoxBase + 2),
      Label5(TabSheet1, 8, 232, "【選択項目】", LabelId(5)),
      RadioButton2(TabSheet1, {24, 248, 161, 17}, "殆ど使わないデフォルト値", kRadioButtonBase + 2),
      RadioButton1(TabSheet1, {24, 264, 113, 17}, "こっちを使いたい", kRadioButtonBase + 1),
      Button2(TabSheet1, {200, 250, 49, 25}, "設定", ButtonId(2)),
      Button1(TabSheet1, {58, 287, 145, 25}, "最後に押す「実行」ボタン", ButtonId(1)),
      Label6(TabSheet2, 14, 16, "【何か入力してください】", LabelId(6)),
      Edit5(TabSheet2, {24, 34, 203, 20}, EditId(5)),
      Button3(TabSheet2, {100, 72, 75, 25}, "実行", ButtonId(3)),
      Label7(TabSheet3, 14, 16, "【同じ文字を入力してください】", LabelId(7)),
      Edit6(TabSheet3, {24, 34, 203, 20}, EditId(6)),
      Button4(TabSheet3, ButtonAt(98, 72), "実行", ButtonId(4)),
      Label8(TabSheet4, 14, 16, "【同じ文字を入力してください】", LabelId(8)),
      Edit7(TabSheet4, {24, 34, 203, 20}, EditId(7)),
      Button5(TabSheet4, ButtonAt(98, 72), "実行", ButtonId(5)),
      Button6(TabSheet5, {172, 12, 75, 25}, "登録", ButtonId(6)),
      Memo1(TabSheet5, {10, 86, 257, 163}, kMemoBase + 1),
      Button7(TabSheet5, ButtonAt(100, 268), "更新", ButtonId(7)),
      Edit8(TabSheet5, {26, 18, 121, 20}, EditId(8)),
      Label9(TabSheet6, 4, 12, "1", LabelId(9)),
      Label10(TabSheet6, 160, 12, "2", LabelId(10)),
      Label11(TabSheet6, 4, 36, "3", LabelId(11)),
      Label12(TabSheet6, 160, 36, "4", LabelId(12)),
      Label13(TabSheet6, 4, 60, "5", LabelId(13)),
      Edit9(TabSheet6, {16, 8, 121, 20}, EditId(9)),
      Edit11(TabSheet6, {16, 32, 121, 20}, EditId(11)),
      Edit13(TabSheet6, {16, 56, 121, 20}, EditId(13)),
      Edit10(TabSheet6, {172, 8, 121, 20}, EditId(10)),
      Edit12(TabSheet6, {172, 32, 121, 20}, EditId(12)),
      Button8(TabSheet6, ButtonAt(232, 60), "登録", ButtonId(8)),
      Button9(TabSheet6, ButtonAt(232, 284), "更新", ButtonId(9)),
      StringGrid1(TabSheet6, {0, 92, 329, 185}, kGridBase + 1, EntryGrid::ColCount,
                  entries_.rowCount(), 0, 1) {
    PageControl1.setAlign(gui::Align::Client);
    RadioButton2.setChecked(true);
    StringGrid1.setScrollBars(gui::ScrollBars::None);
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    Button3.onClick = [this] { Button3Click(); };
    Button4.onClick = [this] { Button4Click(); };
    Button5.onClick = [this] { Button5Click(); };
    Button6.onClick = [this] { Button6Click(); };
    Button7.onClick = [this] { Button7Click(); };
    Button8.onClick = [this] { Button8Click(); };
    Button9.onClick = [this] { Button9Click(); };
    PageControl1.setActivePage(kInitialPage);
    FormCreate();
}

void SparloForm::FormCreate() {
    onDpiChanged = [this](int fromDpi, int toDpi) { StringGrid1.scaleForDpi(fromDpi, toDpi); };
    ShowGrid();
}

void SparloForm::Show(const Answer& answer) {
    gui::ShowMessageBox(handle(), answer.message, answer.caption, 0);
    switch (answer.then) {
        case Then::Nothing:
            break;
        case Then::EndProgram:
            close();
            break;
        case Then::AppendEntry:
            Memo1.addLine(Edit8.text());
            Edit8.setText("");
            break;
    }
}

void SparloForm::ShowGrid() {
    StringGrid1.setRowCount(entries_.rowCount());
    for (int row = 0; row < entries_.rowCount(); ++row) {
        for (int col = 0; col < EntryGrid::ColCount; ++col) {
            StringGrid1.setCell(col, row, entries_.row(row)[static_cast<size_t>(col)]);
        }
    }
}

void SparloForm::Button1Click() {
    Show(model_.FinalRun());
}

void SparloForm::Button2Click() {
    Dummy1Fields fields;
    fields.edit1 = Edit1.text();
    fields.edit2 = Edit2.text();
    fields.edit3 = Edit3.text();
    fields.edit4 = Edit4.text();
    fields.checkBox1 = CheckBox1.checked();
    fields.checkBox2 = CheckBox2.checked();
    fields.radioButton1 = RadioButton1.checked();
    Show(model_.CheckSettings(fields));
}

void SparloForm::Button3Click() {
    Show(SparloModel::CheckFirstText(Edit5.text()));
}

void SparloForm::Button4Click() {
    Show(SparloModel::CheckSecondText(Edit5.text(), Edit6.text()));
}

void SparloForm::Button5Click() {
    Show(SparloModel::CheckThirdText(Edit5.text(), Edit7.text()));
}

void SparloForm::Button6Click() {
    Show(model_.RegisterEntry(Edit8.text()));
}

void SparloForm::Button7Click() {
    Show(model_.FinishEntries());
}

void SparloForm::Button8Click() {
    entries_.AddRow({Edit9.text(), Edit10.text(), Edit11.text(), Edit12.text(), Edit13.text()});
    ShowGrid();
}

void SparloForm::Button9Click() {
    Show(SparloModel::EndAtOnce());
}

}  // namespace practice
