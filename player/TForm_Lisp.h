// The Lisp console: a memo whose whole text Ctrl+J runs in a fresh interpreter, with the printed
// value of the last form in the panel below. Hidden unless the player starts with "-LISP".
#pragma once

#include "Form.h"
#include "Menu.h"
#include "Panel.h"
#include "PlayerState.h"
#include "StdControls.h"
#include "TForm_SG.h"

namespace player {

class TForm_Lisp : public gui::Form {
  public:
    // Reads the settings file into player and places the window from its section "Lisp".
    TForm_Lisp(TForm_SG& main, session::PlayerState& player);

    std::string SettingsPath() const { return player_.ExeDir + "Tolvex.INI"; }
    // The player ends: the window's geometry is written.
    void EndConsole() { FormDestroy(); }

  private:
    session::Settings SettingsOrDefaults();
    void FormCreate();
    void FormDestroy();
    void Memo1KeyDown(WORD key, gui::KeyShift shift);
    void eXit1Click();

    TForm_SG& main_;
    session::PlayerState& player_;
    gui::Font memoFont_;
    gui::Panel Panel1;
    gui::Memo Memo1;
    gui::MainMenu MainMenu1;
    gui::MenuItem& File1;
};

}  // namespace player
