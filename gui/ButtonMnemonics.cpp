#include "ButtonMnemonics.h"

#include "Mnemonic.h"

namespace gui {
namespace {

struct Search {
    char key;
    HWND found;
};

bool IsUsableButton(HWND hwnd) {
    char className[16] = {};
    GetClassNameA(hwnd, className, sizeof className);
    return lstrcmpiA(className, "Button") == 0 && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd);
}

BOOL CALLBACK MatchButton(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    if (!IsUsableButton(hwnd)) return TRUE;
    char caption[256] = {};
    GetWindowTextA(hwnd, caption, sizeof caption);
    if (!IsMnemonic(caption, search->key)) return TRUE;
    search->found = hwnd;
    return FALSE;
}

}  // namespace

bool ClickButtonByMnemonic(const MSG& msg) {
    if (msg.message != WM_SYSCHAR) return false;
    HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    if (!root) return false;
    Search search{static_cast<char>(msg.wParam), nullptr};
    EnumChildWindows(root, MatchButton, reinterpret_cast<LPARAM>(&search));
    if (!search.found) return false;
    SendMessageA(search.found, BM_CLICK, 0, 0);
    return true;
}

}  // namespace gui
