// Tolvex: the player. Creates the main window and the hidden Lisp console, then runs the
// message loop; the start-up script runs on the main window's first paint. A second player
// started from the same folder hands its command line to the running one and ends.
#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "PlayerInstance.h"
#include "ProgramDirectory.h"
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

int HandOverToRunningPlayer(const player::PlayerInstance& instance) {
    if (instance.HandOver(CommandLineParameters())) return 0;
    MessageBoxA(nullptr, "Err:起動中の Tolvex が応答しません", "Tolvex V0.88",
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    return 1;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    player::PlayerInstance instance(host::ProgramDirectory());
    if (!instance.first()) return HandOverToRunningPlayer(instance);
    InitCommonControls();
    host::Win32Host host;
    // On the heap: the player state and the interpreter are large.
    auto state = std::make_unique<session::PlayerState>();
    player::TForm_SG Form_SG(host, *state, CommandLineParameters());
    player::TForm_Lisp Form_Lisp(Form_SG, *state);
    // In front: a second player's "-LISP" shows it from behind whatever the person works in.
    Form_SG.showConsole = [&Form_Lisp] {
        Form_Lisp.show();
        SetForegroundWindow(Form_Lisp.handle());
    };
    Form_SG.endConsole = [&Form_Lisp] { Form_Lisp.EndConsole(); };
    instance.Listen(
        [&Form_SG](std::vector<std::string> params) { Form_SG.StartAgain(std::move(params)); });
    Form_SG.show();
    return gui::Application::Run();
}
