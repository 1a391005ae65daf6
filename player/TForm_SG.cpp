#include "TForm_SG.h"

#include <windowsx.h>

#include "Application.h"
#include "CommandLine.h"
#include "ErrorReport.h"
#include "Evaluations.h"
#include "IdleWindowSize.h"
#include "InputBlockCountdown.h"
#include "ProgramDirectory.h"

namespace player {
namespace {

// The first user message number plus 100: the tray icon's clicks.
constexpr UINT kTrayMessage = WM_USER + 100;
constexpr UINT kTrayIconId = 1;
// The idle window is all menu bar: its client area is empty, so the system never sends it
// WM_PAINT. Being shown, it posts itself this instead, after its frame has been drawn.
constexpr UINT kFirstPaintMessage = WM_APP + 1;
constexpr int kPointerMargin = 5;

// Counts an evaluation, or a step that must not overlap one, for as long as it runs.
class Busy {
  public:
    explicit Busy(int& evaluations) : evaluations_(evaluations) { ++evaluations_; }
    ~Busy() { --evaluations_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

  private:
    int& evaluations_;
};

// Just the menu bar, 5 pixels above and left of the pointer.
gui::Bounds IdleBoundsAtPointer(host::Host& host) {
    const host::Point pointer = host.PointerPosition();
    return {pointer.x - kPointerMargin, pointer.y - kPointerMargin, kIdleWidth, kIdleHeight};
}

}  // namespace

TForm_SG::TForm_SG(host::Win32Host& host, session::PlayerState& player,
                   std::vector<std::string> params)
    : gui::Form("Tolvex", IdleBoundsAtPointer(host), gui::Font::FromHeight("ＭＳ Ｐゴシック", -12),
                "TForm_SG"),
      host_(host),
      player_(player),
      params_(std::move(params)),
      gridFont_(gui::Font::FromHeight("ＭＳ Ｐゴシック", -15)),
      panelFont_(gui::Font::FromHeight("ＭＳ Ｐゴシック", -15)),
      StringGrid1(*this, {0, 0, 216, 223}, 1, 2, 5, 1, 0),
      OpenDialog1(gui::FileDialog::Kind::Open),
      Tolvex1(MainMenu1.add("&Tolvex")),
      Panel1(*this, {0, 223, 216, 28}, 2, "", gui::TextAlign::Left),
      Timer1(50, true),
      Timer2(1000, false),
      icon_(host::ProgramDirectory() + "Tolvex.ICO"),
      trayIcon_(handle(), kTrayIconId, kTrayMessage),
      hotkeys_(host, [this](std::size_t position,
                            const std::string& text) { RunHotkeyAction(position, text); }),
      builtins_(host, *this, player) {
    FormCreate();
}

// The state outlives the window: its countdown switch must not call a window that is gone.
TForm_SG::~TForm_SG() {
    player_.BlockCountdown = nullptr;
}

void TForm_SG::FormCreate() {
    setBorderStyle(gui::BorderStyle::None);
    setMenu(MainMenu1);
    // Made with a caption, the window was held to a captioned window's least size.
    setBounds(IdleBoundsAtPointer(host_));
    StringGrid1.setFont(gridFont_);
    StringGrid1.setAlign(gui::Align::Client);
    StringGrid1.setColWidth(0, 64);
    StringGrid1.setColWidth(1, 123);
    const int rowHeights[] = {24, 25, 24, 24, 24};
    for (int row = 0; row < 5; ++row) StringGrid1.setRowHeight(row, rowHeights[row]);
    StringGrid1.setEditing(true);
    StringGrid1.setSource(gridSource_);
    StringGrid1.onCurrentChanged = [this](int, int row) { grid_.row = row; };
    Panel1.setFont(panelFont_);
    Panel1.setAlign(gui::Align::Bottom);

    player_.ExeDir = host::ProgramDirectory();
    player_.AppTitle = "Tolvex V0.88";
    setText(player_.AppTitle);
    menuForm_ = automation::MenuFormState();
    player_.AutoSleepMs = 0;
    player_.FormOpenFlag = false;
    player_.BreakKey = 27;
    player_.BlockInputCount = 0;
    SendMessageA(handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_.handle()));
    SendMessageA(handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_.smallHandle()));
    const host::Point screen = host_.ScreenSize();
    player_.ScreenHeight = screen.y;
    player_.ScreenWidth = screen.x;
    MakeTrayIcon(true);

    host_.SetMainWindow(reinterpret_cast<host::WindowId>(handle()));
    lisp_ = std::make_unique<lisp::Interpreter>(host_, builtins_.Embedding());
    onPaint = [this] { FormPaint(); };
    onDestroy = [this] { FormDestroy(); };
    onMessage = [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        return WndProc(message, wParam, lParam, result);
    };
    onDpiChanged = [this](int fromDpi, int toDpi) { StringGrid1.scaleForDpi(fromDpi, toDpi); };
    Timer1.onTimer = [this] { Timer1Timer(); };
    Timer2.onTimer = [this] { Timer2Timer(); };
    player_.BlockCountdown = [this](bool running) { Timer2.setEnabled(running); };
    trayMenu_.add("再読み込み", [this] { Reload(); });
    trayMenu_.add("Tolvex.l を編集", [this] { EditStartupScript(); });
    trayMenu_.add("終了します", [this] { AskToEnd(); });
}

// Later paints never run the script again.
void TForm_SG::FormPaint() {
    if (firstPaintDone_) return;
    firstPaintDone_ = true;
    StartFromCommandLine();
}

void TForm_SG::StartFromCommandLine() {
    const StartRequest request = ReadCommandLine(params_, player_.ExeDir);
    if (request.console) {
        if (showConsole) showConsole();
        return;
    }
    player_.NotLisp = request.notLisp || player_.settings.notLisp == 1;
    RunEvaluation([this, &request] { RunStartupScript(*lisp_, request); });
}

void TForm_SG::RunEvaluation(const std::function<void()>& evaluation) {
    EvaluationEnd end;
    {
        const Busy busy(evaluations_);
        end = RunGuarded(host_, player_, evaluation);
    }
    if (end.halted) EndPlayer(end.exitCode);
    if (evaluations_ == 0) AfterEvaluations();
}

// The registration's boxes let messages through: no hotkey runs while they are up.
void TForm_SG::AfterEvaluations() {
    if (reloadPending_) {
        Reload();
        return;
    }
    const Busy busy(evaluations_);
    RunGuarded(host_, player_, [this] { hotkeys_.Register(*lisp_, player_.AppTitle); });
}

void TForm_SG::EndPlayer(int exitCode) {
    if (ending_) return;
    ending_ = true;
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    if (endConsole) endConsole();
    FormDestroy();
    // Whatever evaluation is still on the stack (a menu action, a wait) must not go on; the
    // windows go with the process, at once.
    gui::Application::EndProgram(exitCode);
}

void TForm_SG::FormDestroy() {
    if (shutDown_) return;
    shutDown_ = true;
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Shutdown(host_, menuForm_, *lisp_, *this);
}

void TForm_SG::ProcessPendingMessages() {
    gui::Application::ProcessMessages();
}

// The asynchronous key state: the break key must end the player whichever program has the
// keyboard, which is most often the one a macro drives.
void TForm_SG::Timer1Timer() {
    if (host_.IsKeyDown(player_.BreakKey)) EndPlayer(0);
}

void TForm_SG::Timer2Timer() {
    player::CountDownInputBlock(host_, player_);
}

bool TForm_SG::WndProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (player_.HideTaskbar) KeepOffTaskbar(handle());
    if (message == WM_SHOWWINDOW && wParam && !firstPaintDone_) {
        PostMessageA(handle(), kFirstPaintMessage, 0, 0);
    }
    if (IsOwnClick(message)) return true;
    if (message == WM_CLOSE) EndPlayer(0);
    if (message == kFirstPaintMessage) {
        FormPaint();
        return true;
    }
    if (message == WM_HOTKEY) {
        if (evaluations_ == 0) hotkeys_.Pressed(static_cast<int>(wParam));
        result = 0;
        return true;
    }
    if (message != kTrayMessage) return false;
    if (lParam == WM_RBUTTONDOWN) TrayIconRightClick();
    if (lParam == WM_LBUTTONDBLCLK) ShowMenuAtPointer();
    result = 0;
    return true;
}

// activate-window puts the window on top just before it clicks 5 pixels inside its corner.
void TForm_SG::StayOnTop(bool onTop) {
    if (onTop) {
        const gui::Bounds b = bounds();
        ownClicks_.push_back(POINT{b.left + 5, b.top + 5});
    }
    setStayOnTop(onTop);
}

// That corner is the "&Tolvex" menu: opened, it would keep the mouse until the next click.
bool TForm_SG::IsOwnClick(UINT message) {
    if (message != WM_NCLBUTTONDOWN || ownClicks_.empty()) return false;
    const DWORD at = GetMessagePos();
    const POINT expected = ownClicks_.front();
    ownClicks_.erase(ownClicks_.begin());
    return GET_X_LPARAM(at) == expected.x && GET_Y_LPARAM(at) == expected.y;
}

// A tool window gets no task-bar button; the button goes when the window is next shown.
void TForm_SG::KeepOffTaskbar(HWND window) const {
    const LONG exStyle = GetWindowLongA(window, GWL_EXSTYLE);
    const LONG wanted = (exStyle | WS_EX_TOOLWINDOW) & ~WS_EX_APPWINDOW;
    if (exStyle == wanted) return;
    // The style first: hiding and showing send messages that come back here.
    SetWindowLongA(window, GWL_EXSTYLE, wanted);
    if (IsWindowVisible(window)) {
        ShowWindow(window, SW_HIDE);
        ShowWindow(window, SW_SHOWNA);
    }
}

void TForm_SG::SetTop(int top) {
    gui::Bounds b = bounds();
    b.top = top;
    setBounds(b);
}

void TForm_SG::SetLeft(int left) {
    gui::Bounds b = bounds();
    b.left = left;
    setBounds(b);
}

void TForm_SG::FormMinimize(bool minimize) {
    ShowWindow(handle(), minimize ? SW_MINIMIZE : SW_RESTORE);
}

void TForm_SG::AppliProcess() {
    gui::Application::ProcessMessages();
}

// The border comes and goes around the window's place: its top-left corner stays.
void TForm_SG::FormBorderSingle(bool single) {
    const gui::Bounds before = bounds();
    setBorderStyle(single ? gui::BorderStyle::Single : gui::BorderStyle::None);
    setBounds(before);
}

void TForm_SG::MakeTrayIcon(bool add) {
    if (add) {
        trayIcon_.add(icon_.smallHandle(), player_.AppTitle);
    } else {
        trayIcon_.remove();
    }
}

}  // namespace player
