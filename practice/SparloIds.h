// Control ids of Sparlo's form: the number of a control named ButtonN, EditN, ... is the kind's
// base plus N, so that test drivers can address every control by id.
#pragma once

namespace practice {

enum SparloId {
    kPageControlId = 10,
    kEditBase = 100,         // Edit1 .. Edit13   -> 101 .. 113
    kButtonBase = 200,       // Button1 .. Button9 -> 201 .. 209
    kCheckBoxBase = 300,     // CheckBox1, 2      -> 301, 302
    kRadioButtonBase = 310,  // RadioButton1, 2   -> 311, 312
    kMemoBase = 400,         // Memo1             -> 401
    kGridBase = 500,         // StringGrid1       -> 501
    kLabelBase = 600,        // Label1 .. Label8, then the Dummy4 labels "1" .. "5" -> 609 .. 613
};

}  // namespace practice
