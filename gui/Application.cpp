#include "Application.h"

#include <algorithm>
#include <vector>

#include "ButtonMnemonics.h"
#include "Window.h"

namespace gui {
namespace Application {
namespace {

std::vector<HWND> forms;
std::vector<HWND> modeless;
bool quitSeen = false;
int quitCode = 0;

void Remove(std::vector<HWND>& list, HWND hwnd) {
    list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
}

bool Contains(const std::vector<HWND>& list, HWND hwnd) {
    return std::find(list.begin(), list.end(), hwnd) != list.end();
}

// Only navigation keys go to the dialog manager: letting it see everything would swallow
// Alt+letter menu keys and characters that the controls should get.
bool IsNavigationKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN) return false;
    switch (msg.wParam) {
        case VK_TAB:
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
        case VK_RETURN:
            return true;
        default:
            return false;
    }
}

// Offers the key to the focused window and then to each window around it (a page control
// turns pages on Ctrl+Tab), innermost first.
bool OfferNavigationKey(const MSG& msg) {
    for (HWND hwnd = msg.hwnd; hwnd; hwnd = GetAncestor(hwnd, GA_PARENT)) {
        Window* window = Window::fromHandle(hwnd);
        if (window && window->onNavigationKey(static_cast<WORD>(msg.wParam))) return true;
        if (!(GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD)) break;
    }
    return false;
}

bool PreTranslate(MSG& msg) {
    for (HWND dialog : modeless) {
        if (IsWindow(dialog) && IsDialogMessageA(dialog, &msg)) return true;
    }
    if (ClickButtonByMnemonic(msg)) return true;
    if (!IsNavigationKey(msg)) return false;
    if (OfferNavigationKey(msg)) return true;
    HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    return root && Contains(forms, root) && IsDialogMessageA(root, &msg);
}

void Handle(MSG& msg) {
    if (PreTranslate(msg)) return;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
}

}  // namespace

int Run() {
    MSG msg;
    while (!quitSeen) {
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0 || got == -1) {
            quitSeen = true;
            quitCode = got == 0 ? static_cast<int>(msg.wParam) : 1;
            break;
        }
        Handle(msg);
    }
    return quitCode;
}

void ProcessMessages() {
    MSG msg;
    while (!quitSeen && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            quitSeen = true;
            quitCode = static_cast<int>(msg.wParam);
            break;
        }
        Handle(msg);
    }
}

void EndProgram(int exitCode) {
    ExitProcess(static_cast<UINT>(exitCode));
}

void AddForm(HWND form) {
    forms.push_back(form);
}
void RemoveForm(HWND form) {
    Remove(forms, form);
}
void AddModeless(HWND dialog) {
    modeless.push_back(dialog);
}
void RemoveModeless(HWND dialog) {
    Remove(modeless, dialog);
}

}  // namespace Application
}  // namespace gui
