// Sparlo: the practice target on which macros can be tried without harm.
#include <windows.h>

#include <commctrl.h>

#include "Application.h"
#include "dummy_unit1.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    InitCommonControls();
    practice::TForm1 form;
    form.show();
    return gui::Application::Run();
}
