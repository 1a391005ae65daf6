#include "TForm_Lisp.h"

#include "ConsoleGeometry.h"
#include "Evaluations.h"
#include "LispError.h"
#include "SettingsFile.h"

namespace player {
namespace {

constexpr WORD kRunKey = 'J';
const char kCreditLine[] = "Vesk Lisp desktop automation";
// A run starts a fresh interpreter: under a waiting evaluation it would pull that one's state away.
const char kBusyLine[] = " 実行中の評価があります。終わってから Ctrl+J で実行してください";

// Without a system menu the window has no close box: it is ended through its menu.
constexpr DWORD kSystemMenu = WS_SYSMENU;

}  // namespace

TForm_Lisp::TForm_Lisp(TForm_SG& main, session::PlayerState& player)
    : gui::Form("Tolvex --- Lisp Mode", {186, 158, 696, 480},
                gui::Font::FromHeight("ＭＳ Ｐゴシック", -12), "TForm_Lisp"),
      main_(main),
      player_(player),
      memoFont_(gui::Font::FromHeight("ＭＳ Ｐゴシック", -15)),
      Panel1(*this, {0, 0, 688, 21}, 1, "", gui::TextAlign::Left),
      Memo1(*this, {0, 0, 688, 400}, 2, gui::ScrollBars::Both),
      File1(MainMenu1.add("&File")) {
    FormCreate();
}

// A settings file that is refused (a device, say) is told and the defaults are used.
session::Settings TForm_Lisp::SettingsOrDefaults() {
    try {
        return automation::ReadSettings(SettingsPath());
    } catch (const lisp::LispError& error) {
        host::MessageBoxRequest box;
        box.text = error.Report();
        box.caption = player_.AppTitle;
        main_.Lisp().GetHost().ShowMessageBox(box);
        return session::Settings();
    }
}

void TForm_Lisp::FormCreate() {
    SetWindowLongA(handle(), GWL_STYLE, GetWindowLongA(handle(), GWL_STYLE) & ~kSystemMenu);
    setMenu(MainMenu1);
    File1.add("e&Xit", [this] { eXit1Click(); });
    Panel1.setAlign(gui::Align::Bottom);
    Memo1.setAlign(gui::Align::Client);
    Memo1.setFont(memoFont_);
    Memo1.onKeyDown = [this](WORD key, gui::KeyShift shift) { Memo1KeyDown(key, shift); };
    onDestroy = [this] { FormDestroy(); };

    automation::TakeSettings(player_, SettingsOrDefaults());
    const ConsoleBounds place = ConsoleBoundsFrom(player_.settings);
    setBounds({place.left, place.top, place.width, place.height});
    if (player_.HideTaskbar) {
        main_.KeepOffTaskbar(handle());
        main_.KeepOffTaskbar(main_.handle());
    }
    if (player_.settings.about == 1) {
        host::MessageBoxRequest box;
        box.text = player_.AppTitle + "\r\r" + kCreditLine;
        box.caption = player_.AppTitle;
        main_.Lisp().GetHost().ShowMessageBox(box);
    }
    onMessage = [this](UINT, WPARAM, LPARAM, LRESULT&) {
        if (player_.HideTaskbar) main_.KeepOffTaskbar(handle());
        return false;
    };
}

void TForm_Lisp::FormDestroy() {
    const gui::Bounds now = bounds();
    WriteConsoleBounds(SettingsPath(), {now.left, now.top, now.width, now.height});
}

// Ctrl with any other modifiers; the key itself still reaches the memo.
void TForm_Lisp::Memo1KeyDown(WORD key, gui::KeyShift shift) {
    if (key != kRunKey || !shift.ctrl) return;
    if (main_.Evaluating()) {
        Panel1.setCaption(kBusyLine);
        return;
    }
    main_.ForgetMenu();
    main_.RunEvaluation([this] {
        const std::string result = RunConsoleText(main_.Lisp(), Memo1.lines());
        Panel1.setCaption(result);
    });
}

void TForm_Lisp::eXit1Click() {
    main_.Lisp().CleanupInterpreter();
    main_.EndPlayer(0);
}

}  // namespace player
