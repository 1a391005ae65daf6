// A program that stops reading its messages: its window has an edit box whose first WM_CHAR or
// WM_PASTE makes the program sleep for a minute, so that a message sent to it gets no answer.
//
//   hung_target.exe     the window "Tolvex hung target", edit id 101
#include <windows.h>

#include <commctrl.h>

namespace {

constexpr char kClassName[] = "TolvexHungTarget";
constexpr int kEditId = 101;
constexpr DWORD kHangMs = 60000;

LRESULT CALLBACK HangingEdit(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR) {
    if (message == WM_CHAR || message == WM_PASTE) Sleep(kHangMs);
    return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, kClassName, "Tolvex hung target", WS_OVERLAPPEDWINDOW, 300,
                                  300, 320, 120, nullptr, nullptr, instance, nullptr);
    HWND edit = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE, 10, 10, 280,
                                24, window, reinterpret_cast<HMENU>(kEditId), instance, nullptr);
    SetWindowSubclass(edit, HangingEdit, 0, 0);
    ShowWindow(window, SW_SHOW);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
