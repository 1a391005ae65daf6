// The player's shared state: one record, owned by the program and handed to the built-ins by
// reference (the interpreter core knows none of it). What the macro menu and the input form
// keep is not here: it stays with the player's window, on the other side of the built-ins.
#pragma once

#include <functional>
#include <string>

namespace session {

// The "Option" keys of the settings file Tolvex.INI (and the "Lisp" console geometry),
// filled by the program; the defaults are those of a missing file or key. The interpreter
// never opens the settings file itself.
struct Settings {
    int menuWait = 200;                          // "menu_wait"
    std::string editor;                          // "editor"; empty gives "c:\windows\notepad.exe"
    std::string formTitle = "tolvex";            // "form_title"
    int formTop = -10;                           // "form_top"
    int formLeft = -10;                          // "form_left"
    int formHeight = 250;                        // "form_height"
    int formWidth = 200;                         // "form_width"
    int formRowCount = 255;                      // "form_rowcount"
    int formColWidth = 80;                       // "form_colwidth"
    std::string formFontName = "ＭＳ ゴシック";  // "form_fontname"
    int formFontSize = 12;                       // "form_fontsize"
    int formStayOnTop = 1;                       // "form_stayontop"; 1 gives t, anything else nil
    std::string formHistoryFile;                 // "form_historyfile"
    int formHistoryCount = 255;                  // "form_historycount"
    std::string formPermanentFile;               // "form_permanentfile"
    int notLisp = 0;                             // "notlisp"
    int hideTaskbar = 0;                         // "hidetaskbar"
    int about = 0;                               // "about"
    // Section "Lisp": the console window's geometry.
    int lispLeft = 0;
    int lispTop = 0;
    int lispWidth = 0;
    int lispHeight = 0;
};

struct PlayerState {
    std::string ExeDir;  // program directory, ends with the path separator
    std::string AppTitle = "Tolvex V0.88";
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    int BreakKey = 27;  // virtual-key code; Escape
    bool NotLisp = false;
    bool HideTaskbar = false;
    int AutoSleepMs = 0;
    int BlockInputCount = 0;  // seconds left of the input block
    // Starts (true) or stops (false) the main window's once-a-second countdown of
    // BlockInputCount; `blockinput` and the input-block guard switch it. Left empty without a
    // main window (vesk): nothing counts down there, and the block simply ends with the run.
    std::function<void(bool running)> BlockCountdown;
    void SwitchBlockCountdown(bool running) const {
        if (BlockCountdown) BlockCountdown(running);
    }
    int OriginX = 0;
    int OriginY = 0;
    // Set while open-form waits: the break key is then not asked about between steps.
    bool FormOpenFlag = false;
    Settings settings;
};

}  // namespace session
