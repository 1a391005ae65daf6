#include "InputDialog.h"

#include <vector>

#include "Win32Host.h"

namespace host {
namespace {

constexpr WORD kPromptId = 100;
constexpr WORD kEditId = 101;
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;

struct ItemSpec {
    DWORD style;
    short x, y, cx, cy;
    WORD id;
    WORD windowClass;
};

// An in-memory dialog template. Texts are left empty here and set through the ANSI calls once
// the dialog exists, so that they stay Shift-JIS bytes end to end.
class DialogTemplate {
  public:
    DialogTemplate(short cx, short cy, const ItemSpec* items, WORD count) {
        AddDword(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER |
                 DS_SETFOREGROUND);
        AddDword(0);
        words_.push_back(count);
        AddRect(0, 0, cx, cy);
        words_.insert(words_.end(), {0, 0, 0});  // no menu, default class, empty title
        words_.push_back(9);                     // point size of the font
        for (const wchar_t* face = L"ＭＳ Ｐゴシック"; *face != L'\0'; ++face) {
            words_.push_back(static_cast<WORD>(*face));
        }
        words_.push_back(0);
        for (WORD i = 0; i < count; ++i) AddItem(items[i]);
    }

    LPCDLGTEMPLATEA Get() const { return reinterpret_cast<LPCDLGTEMPLATEA>(words_.data()); }

  private:
    void AddDword(DWORD value) {
        words_.push_back(LOWORD(value));
        words_.push_back(HIWORD(value));
    }
    void AddRect(short x, short y, short cx, short cy) {
        words_.insert(words_.end(), {static_cast<WORD>(x), static_cast<WORD>(y),
                                     static_cast<WORD>(cx), static_cast<WORD>(cy)});
    }
    void AddItem(const ItemSpec& item) {
        if (words_.size() % 2 != 0) words_.push_back(0);  // items start on a DWORD boundary
        AddDword(item.style | WS_CHILD | WS_VISIBLE);
        AddDword(0);
        AddRect(item.x, item.y, item.cx, item.cy);
        words_.insert(words_.end(), {item.id, 0xFFFF, item.windowClass, 0, 0});
    }

    std::vector<WORD> words_;
};

struct InputState {
    const std::string* caption;
    const std::string* prompt;
    std::string text;
};

std::string ItemText(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(item)) + 1, '\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextA(item, text.data(), static_cast<int>(text.size()))));
    return text;
}

void InitDialog(HWND dialog, InputState& state) {
    SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&state));
    SetWindowTextA(dialog, state.caption->c_str());
    SetDlgItemTextA(dialog, kPromptId, state.prompt->c_str());
    SetDlgItemTextA(dialog, kEditId, state.text.c_str());
    SetDlgItemTextA(dialog, IDOK, "OK");
    SetDlgItemTextA(dialog, IDCANCEL, "キャンセル");
    SendDlgItemMessageA(dialog, kEditId, EM_SETSEL, 0, -1);
    SetFocus(GetDlgItem(dialog, kEditId));
}

INT_PTR CALLBACK InputDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        InitDialog(dialog, *reinterpret_cast<InputState*>(lParam));
        return FALSE;  // the focus has been set on the edit field
    }
    if (message != WM_COMMAND) return FALSE;
    const WORD id = LOWORD(wParam);
    if (id == IDOK) {
        reinterpret_cast<InputState*>(GetWindowLongPtrA(dialog, DWLP_USER))->text =
            ItemText(dialog, kEditId);
    }
    if (id == IDOK || id == IDCANCEL) {
        EndDialog(dialog, id);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

bool RunInputDialog(HWND owner, const std::string& caption, const std::string& prompt,
                    std::string& text) {
    static const ItemSpec kItems[] = {
        {SS_LEFT | SS_NOPREFIX, 7, 7, 186, 18, kPromptId, kStaticClass},
        {WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 27, 186, 12, kEditId, kEditClass},
        {WS_TABSTOP | BS_DEFPUSHBUTTON, 88, 45, 50, 14, IDOK, kButtonClass},
        {WS_TABSTOP | BS_PUSHBUTTON, 143, 45, 50, 14, IDCANCEL, kButtonClass},
    };
    const DialogTemplate dialog(200, 66, kItems, 4);
    InputState state{&caption, &prompt, text};
    const INT_PTR result =
        DialogBoxIndirectParamA(GetModuleHandleA(nullptr), dialog.Get(), owner, InputDialogProc,
                                reinterpret_cast<LPARAM>(&state));
    if (result != IDOK) return false;
    text = state.text;
    return true;
}

bool Win32Host::InputBox(const std::string& caption, const std::string& prompt, std::string& text) {
    return RunInputDialog(mainWindow_, caption, prompt, text);
}

}  // namespace host
