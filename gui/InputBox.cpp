// The modal input box behind InputQuery: a prompt, one edit line, OK and Cancel.
#include <memory>

#include "Dialogs.h"
#include "Font.h"
#include "StdControls.h"

namespace gui {
namespace {

const char* const kInputBoxClass = "TolvexInputBox";
const int kWidth = 320;
const int kHeight = 130;

class InputBox : public Container {
  public:
    InputBox(HWND owner, const std::string& caption, const std::string& prompt,
             const std::string& value)
        : Container(nullptr), font_(Font::FromHeight("ＭＳ Ｐゴシック", -12)) {
        setContainerFont(&font_);
        registerClass(kInputBoxClass, COLOR_BTNFACE);
        create(kInputBoxClass, owner, caption, WS_POPUP | WS_CAPTION | WS_SYSMENU,
               WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, centredOn(owner), 0);
        setFont(font_);
        prompt_ = std::make_unique<Label>(*this, 12, 12, prompt);
        edit_ = std::make_unique<Edit>(*this, Bounds{12, 32, kWidth - 30, 21}, 100);
        ok_ = std::make_unique<Button>(*this, Bounds{kWidth - 180, 64, 75, 25}, "OK", IDOK);
        cancel_ = std::make_unique<Button>(*this, Bounds{kWidth - 96, 64, 75, 25}, "キャンセル",
                                           IDCANCEL);
        SetWindowLongA(ok_->handle(), GWL_STYLE,
                       GetWindowLongA(ok_->handle(), GWL_STYLE) | BS_DEFPUSHBUTTON);
        edit_->setText(value);
        ok_->onClick = [this] { finish(true); };
        cancel_->onClick = [this] { finish(false); };
    }

    // Runs a nested loop until OK or Cancel; the owner is disabled meanwhile.
    bool run(HWND owner, std::string& value) {
        if (owner) EnableWindow(owner, FALSE);
        ShowWindow(handle(), SW_SHOW);
        edit_->setFocus();
        SendMessageA(edit_->handle(), EM_SETSEL, 0, -1);
        MSG msg;
        while (!done_) {
            const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
            if (got == 0 || got == -1) {
                PostQuitMessage(got == 0 ? static_cast<int>(msg.wParam) : 1);
                break;
            }
            if (IsDialogMessageA(handle(), &msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (accepted_) value = edit_->text();
        if (owner) {
            EnableWindow(owner, TRUE);
            SetForegroundWindow(owner);
        }
        return accepted_;
    }

  protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CLOSE) {
            finish(false);
            return 0;
        }
        return Container::handleMessage(message, wParam, lParam);
    }

  private:
    static Bounds centredOn(HWND owner) {
        RECT area;
        if (!owner || !GetWindowRect(owner, &area)) {
            area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        }
        return {(area.left + area.right - kWidth) / 2, (area.top + area.bottom - kHeight) / 2,
                kWidth, kHeight};
    }

    void finish(bool accepted) {
        accepted_ = accepted;
        done_ = true;
        ShowWindow(handle(), SW_HIDE);
    }

    Font font_;
    std::unique_ptr<Label> prompt_;
    std::unique_ptr<Edit> edit_;
    std::unique_ptr<Button> ok_;
    std::unique_ptr<Button> cancel_;
    bool done_ = false;
    bool accepted_ = false;
};

}  // namespace

bool InputQuery(HWND owner, const std::string& caption, const std::string& prompt,
                std::string& value) {
    InputBox box(owner, caption, prompt, value);
    return box.run(owner, value);
}

}  // namespace gui
