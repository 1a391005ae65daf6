// Tolvex: the player. Creates the main window and the hidden Lisp console, then runs the
// message loop; the start-up script runs on the main window's first paint.
#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "TForm_Lisp.h"
#include "TForm_SG.h"
#include "Win32Host.h"

namespace {

// The parameters after the program's name, split and unquoted by the runtime.
std::vector<std::string> CommandLineParameters() {
    std::vector<std::string> params;
    for (int i = 1; i < __argc; ++i) params.emplace_back(__argv[i]);
    return params;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    InitCommonControls();
    host::Win32Host host;
    // On the heap: the player state and the interpreter are large.
    auto state = std::make_unique<session::PlayerState>();
    player::TForm_SG Form_SG(host, *state, CommandLineParameters());
    player::TForm_Lisp Form_Lisp(Form_SG, *state);
    Form_SG.showConsole = [&Form_Lisp] { Form_Lisp.show(); };
    Form_SG.endConsole = [&Form_Lisp] { Form_Lisp.EndConsole(); };
    Form_SG.show();
    return gui::Application::Run();
}
