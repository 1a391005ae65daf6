// Sparlo: the practice target on which macros can be tried without harm.
#include <windows.h>

#include <commctrl.h>

#include "Application.h"
#include "SparloForm.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    InitCommonControls();
    practice::SparloForm form;
    form.show();
    return gui::Application::Run();
}
