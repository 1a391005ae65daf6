// Sparlo's only window: six pages of fields whose buttons check what was entered.
#pragma once

#include "EntryGrid.h"
#include "Form.h"
#include "PageControl.h"
#include "SparloModel.h"
#include "StdControls.h"
#include "StringGrid.h"

namespace practice {

class SparloForm : public gui::Form {
  public:
    SparloForm();

  private:
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();

    // Shows the answer's box, then carries out what follows it.
    void Show(const Answer& answer);
    void ShowGrid();

    SparloModel model_;
    EntryGrid entries_;

    gui::PageControl PageControl1;
    gui::TabSheet& TabSheet1;
    gui::TabSheet& TabSheet2;
    gui::TabSheet& TabSheet3;
    gui::TabSheet& TabSheet4;
    gui::TabSheet& TabSheet5;
    gui::TabSheet& TabSheet6;

    // Page "Dummy1", controls in tab order.
    gui::Label Label1;
    gui::Label Label2;
    gui::Edit Edit2;
    gui::Edit Edit3;
    gui::Edit Edit1;
    gui::Label Label3;
    gui::Edit Edit4;
    gui::Label Label4;
    gui::CheckBox CheckBox1;
    gui::CheckBox CheckBox2;
    gui::Label Label5;
    gui::RadioButton RadioButton2;
    gui::RadioButton RadioButton1;
    gui::Button Button2;
    gui::Button Button1;

    // Page "Dummy2-1".
    gui::Label Label6;
    gui::Edit Edit5;
    gui::Button Button3;

    // Page "2-2".
    gui::Label Label7;
    gui::Edit Edit6;
    gui::Button Button4;

    // Page "2-3".
    gui::Label Label8;
    gui::Edit Edit7;
    gui::Button Button5;

    // Page "Dummy3".
    gui::Button Button6;
    gui::Memo Memo1;
    gui::Button Button7;
    gui::Edit Edit8;

    // Page "Dummy4": the left column of edits first, then the right one.
    gui::Label Label9;
    gui::Label Label10;
    gui::Label Label11;
    gui::Label Label12;
    gui::Label Label13;
    gui::Edit Edit9;
    gui::Edit Edit11;
    gui::Edit Edit13;
    gui::Edit Edit10;
    gui::Edit Edit12;
    gui::Button Button8;
    gui::Button Button9;
    gui::StringGrid StringGrid1;
};

}  // namespace practice
