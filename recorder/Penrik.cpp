// Penrik: the recorder, which writes what the user types and clicks as a player script.
#include <windows.h>

#include "Application.h"
#include "Penrik1.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    recorder::TForm1 form;
    form.show();
    return gui::Application::Run();
}
