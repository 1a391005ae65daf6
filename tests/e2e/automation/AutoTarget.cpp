// The window the automation end-to-end tests type into: an edit box, a button, and a character
// log pane of our own that writes every WM_CHAR, WM_IME_CHAR, WM_PASTE and key event it gets to
// the log file (one line each, flushed), because Wine's edit control mangles WM_IME_CHAR with
// double-byte values. The pane is a Unicode window; it logs characters as code page 932 bytes in
// hexadecimal.
//
//   autotarget.exe LOGFILE [TITLE]     the window
//   autotarget.exe --mark FILE MS      waits MS milliseconds, creates FILE and ends (for exec)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "HexBytes.h"

namespace {

constexpr char kClassName[] = "TolvexAutomationTarget";
constexpr wchar_t kLogClassName[] = L"TolvexCharLog";
constexpr int kEditId = 101;
constexpr int kButtonId = 102;
constexpr int kLogId = 104;

FILE* logFile = nullptr;

void Log(const std::string& line) {
    std::fprintf(logFile, "%s\n", line.c_str());
    std::fflush(logFile);
}

// A UTF-16 character as its code page 932 bytes, in hexadecimal.
std::string Cp932Hex(wchar_t ch) {
    char bytes[4] = {};
    const int length = WideCharToMultiByte(932, 0, &ch, 1, bytes, sizeof bytes, nullptr, nullptr);
    return e2e::HexBytes(std::string(bytes, length > 0 ? static_cast<std::size_t>(length) : 0));
}

std::string ClipboardHex(HWND window) {
    std::string text;
    if (OpenClipboard(window)) {
        if (HANDLE data = GetClipboardData(CF_TEXT)) {
            if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
                text = bytes;
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
    }
    return e2e::HexBytes(text);
}

// What the log pane does; false for the messages left to the default handling. text is the
// character of WM_CHAR or WM_IME_CHAR as code page 932 hex.
bool HandlePaneMessage(HWND window, UINT message, WPARAM wParam, const std::string& text) {
    switch (message) {
        case WM_LBUTTONDOWN:
            SetFocus(window);
            return true;
        case WM_SETFOCUS:
            // A caret of its own, so that the caret position leads into this pane.
            CreateCaret(window, nullptr, 2, 16);
            SetCaretPos(4, 4);
            ShowCaret(window);
            return true;
        case WM_KILLFOCUS:
            DestroyCaret();
            return true;
        case WM_CHAR:
            Log("char " + text);
            return true;
        case WM_IME_CHAR:
            Log("imechar " + text);
            return true;
        case WM_PASTE:
            Log("paste " + ClipboardHex(window));
            return true;
        case WM_KEYDOWN:
        case WM_KEYUP:
            Log((message == WM_KEYDOWN ? "keydown " : "keyup ") + std::to_string(wParam));
            return true;
        default:
            return false;
    }
}

LRESULT CALLBACK LogProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (HandlePaneMessage(window, message, wParam, Cp932Hex(static_cast<wchar_t>(wParam)))) {
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND CreateControl(HWND parent, const char* className, const char* text, DWORD style, int id, int x,
                   int y, int width, int height) {
    return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleA(nullptr), nullptr);
}

void CreateControls(HWND window) {
    HWND edit =
        CreateControl(window, "EDIT", "", WS_BORDER | ES_AUTOHSCROLL, kEditId, 10, 10, 300, 24);
    CreateControl(window, "BUTTON", "Press", BS_PUSHBUTTON, kButtonId, 320, 10, 80, 24);
    CreateWindowExW(0, kLogClassName, L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 50, 300, 60,
                    window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kLogId)),
                    GetModuleHandleA(nullptr), nullptr);
    SetFocus(edit);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            CreateControls(window);
            return 0;
        case WM_COMMAND:
            if (LOWORD(wParam) == kButtonId && HIWORD(wParam) == BN_CLICKED) Log("clicked");
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

bool RegisterClasses(HINSTANCE instance) {
    WNDCLASSA main{};
    main.lpfnWndProc = WindowProc;
    main.hInstance = instance;
    main.hCursor = LoadCursor(nullptr, IDC_ARROW);
    main.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    main.lpszClassName = kClassName;
    WNDCLASSW log{};
    log.lpfnWndProc = LogProcW;
    log.hInstance = instance;
    log.hCursor = LoadCursor(nullptr, IDC_IBEAM);
    log.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    log.lpszClassName = kLogClassName;
    return RegisterClassA(&main) && RegisterClassW(&log);
}

int MarkAfter(const char* file, int ms) {
    Sleep(static_cast<DWORD>(ms));
    FILE* mark = std::fopen(file, "w");
    if (mark == nullptr) return 1;
    std::fclose(mark);
    return 0;
}

int RunWindow(HINSTANCE instance, const char* title) {
    if (!RegisterClasses(instance)) return 1;
    // Away from the top-left corner, where Wine shows its stand-alone tray window.
    HWND window = CreateWindowExA(0, kClassName, title, WS_OVERLAPPEDWINDOW, 200, 200, 430, 160,
                                  nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    if (__argc == 4 && std::strcmp(__argv[1], "--mark") == 0) {
        return MarkAfter(__argv[2], std::atoi(__argv[3]));
    }
    if (__argc < 2) return 2;
    logFile = std::fopen(__argv[1], "wb");  // LF line ends for the test script
    if (logFile == nullptr) return 1;
    const int status = RunWindow(instance, __argc > 2 ? __argv[2] : "Tolvex automation target");
    std::fclose(logFile);
    return status;
}
