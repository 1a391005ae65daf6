// A minimal window for the driver's own test: an edit box, a button and a label. Pressing the
// button copies the edit's text into the label, so a test can see both the typing and the click.
// While the check box is ticked the label counts up, a window that never settles.
#include <windows.h>

#include <string>

namespace {

constexpr char kClassName[] = "TolvexRigTarget";
constexpr char kTitle[] = "Tolvex rig target";
constexpr int kEditId = 101;
constexpr int kButtonId = 102;
constexpr int kLabelId = 103;
constexpr int kCountId = 104;
constexpr UINT_PTR kCountTimer = 1;
constexpr UINT kCountMs = 40;

HWND CreateControl(HWND parent, const char* className, const char* text, DWORD style, int id, int x,
                   int y, int width) {
    return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, 24,
                           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleA(nullptr), nullptr);
}

void CreateControls(HWND window) {
    HWND edit = CreateControl(window, "EDIT", "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, kEditId,
                              10, 10, 300);
    CreateControl(window, "BUTTON", "&Press", WS_TABSTOP | BS_PUSHBUTTON, kButtonId, 320, 10, 80);
    CreateControl(window, "STATIC", "Not pressed", 0, kLabelId, 10, 50, 300);
    CreateControl(window, "BUTTON", "&Count", WS_TABSTOP | BS_AUTOCHECKBOX, kCountId, 320, 50, 80);
    SetFocus(edit);
}

void CopyEditToLabel(HWND window) {
    char text[256] = "";
    GetDlgItemTextA(window, kEditId, text, sizeof text);
    SetDlgItemTextA(window, kLabelId, (std::string("Pressed: ") + text).c_str());
}

// A new text at every tick: a label that only toggled could look still to a sampler in step.
void CountUp(HWND window) {
    static int count = 0;
    SetDlgItemTextA(window, kLabelId, ("Count " + std::to_string(++count)).c_str());
}

void StartOrStopCounting(HWND window) {
    if (IsDlgButtonChecked(window, kCountId) == BST_CHECKED) {
        SetTimer(window, kCountTimer, kCountMs, nullptr);
    } else {
        KillTimer(window, kCountTimer);
    }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            CreateControls(window);
            return 0;
        case WM_COMMAND:
            if (LOWORD(wParam) == kButtonId && HIWORD(wParam) == BN_CLICKED) {
                CopyEditToLabel(window);
            }
            if (LOWORD(wParam) == kCountId && HIWORD(wParam) == BN_CLICKED) {
                StartOrStopCounting(window);
            }
            return 0;
        case WM_TIMER:
            if (wParam == kCountTimer) CountUp(window);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    if (!RegisterClassA(&windowClass)) return 1;
    // Away from the top-left corner, where Wine shows its stand-alone tray window.
    HWND window = CreateWindowExA(0, kClassName, kTitle, WS_OVERLAPPEDWINDOW, 200, 200, 430, 130,
                                  nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageA(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
