#include "Penrik1.h"

#include <optional>
#include <utility>

#include "Application.h"
#include "IniFile.h"
#include "PenrikIds.h"
#include "RecorderLayout.h"
#include "RecorderSettings.h"
#include "SaveRecording.h"

namespace recorder {
namespace {

const char kRecorderTitle[] = "Penrik V0.21b";
const char kStopCaption[] = "停止(&S)";
const char kResumeCaption[] = "再開(&S)";

ScreenSize Screen() {
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

std::string ProgramPath() {
    char path[MAX_PATH * 2] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    return path;
}

ini::IniFile LoadIni(const std::string& path) {
    ini::IniFile file;
    file.Load(path);
    return file;
}

// The border offers the system menu only: no minimise or maximise box.
void KeepSystemMenuOnly(HWND hwnd) {
    const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
    SetWindowLongA(hwnd, GWL_STYLE, style & ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

}  // namespace

TForm1::TForm1()
    : gui::Form("Penrik", {200, 107, 142, 188}, gui::Font::FromHeight("ＭＳ Ｐゴシック", -12),
                "TForm1"),
      SaveDialog1(gui::FileDialog::Kind::Save),
      Memo1(*this, {0, 0, 0, 0}, kMemoId, gui::ScrollBars::Horizontal),
      Panel1(*this, {0, 0, 0, 31}, kPanelId),
      Timer1(10, false),
      Button1(Panel1, {4, 4, 60, 25}, "終了(&Q)", kQuitButtonId),
      Button2(Panel1, {64, 4, 60, 25}, kStopCaption, kStopButtonId) {
    Memo1.setAlign(gui::Align::Client);
    Panel1.setAlign(gui::Align::Bottom);
    onDestroy = [this] { FormDestroy(); };
    onResize = [this] { FormResize(); };
    Timer1.onTimer = [this] { Timer1Timer(); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    KeepSystemMenuOnly(handle());
    setStayOnTop(true);
    FormCreate();
}

void TForm1::FormCreate() {
    setText(kRecorderTitle);
    RecorderDir = RecorderDirOf(ProgramPath());
    const RecorderSettings settings =
        ReadRecorderSettings(LoadIni(RecorderDir + kSettingsFileName), Screen());
    const WindowBounds& window = settings.window;
    setBounds({window.left, window.top, window.width, window.height});
    Timer1.setInterval(static_cast<unsigned>(settings.intervalMs));
    DesktopReaders desktop{[](int code) { return (GetAsyncKeyState(code) & 0x8000) != 0; },
                           [] {
                               POINT at{};
                               GetCursorPos(&at);
                               return ScreenPoint{at.x, at.y};
                           }};
    engine_ = std::make_unique<RecordingEngine>(
        BuildRecorderKeyNames([](char ch) { return static_cast<int>(VkKeyScanA(ch)); }),
        std::move(desktop), ReadNotLispMode(LoadIni(RecorderDir + kPlayerSettingsFileName)));
    Timer1.setEnabled(true);
}

void TForm1::FormDestroy() {
    Timer1.setEnabled(false);
    const std::string path = RecorderDir + kSettingsFileName;
    ini::IniFile settings = LoadIni(path);
    WriteRecorderGeometry(settings, OuterBounds(), Screen());
    settings.Save(path);  // the program is ending: nobody is left to tell of a failure
}

void TForm1::FormResize() {
    const ButtonLefts lefts = PlaceButtons(Panel1.bounds().width, bounds().width,
                                           Button1.bounds().width, Button2.bounds().width);
    gui::Bounds quit = Button1.bounds();
    quit.left = lefts.quit;
    Button1.setBounds(quit);
    gui::Bounds stop = Button2.bounds();
    stop.left = lefts.stop;
    Button2.setBounds(stop);
}

void TForm1::Button2Click() {
    const bool stopping = Button2.text() == kStopCaption;
    SetRecording(!stopping);
    if (stopping) DropOwnClick();
}

void TForm1::Button1Click() {
    SetRecording(false);
    DropOwnClick();
    SaveQuestions questions;
    questions.chooseFile = [this]() -> std::optional<std::string> {
        SaveDialog1.filter = "Tolvex Lisp ファイル (*.l)|*.l";
        SaveDialog1.defaultExt = ".l";
        if (!SaveDialog1.execute(handle())) return std::nullopt;
        return SaveDialog1.fileName;
    };
    questions.confirmOverwrite = [this] {
        return gui::ShowMessageBox(handle(), "上書きしますか？", kRecorderTitle,
                                   MB_YESNO | MB_ICONQUESTION) == IDYES;
    };
    questions.reportFailure = [this](const std::string& report) {
        gui::ShowMessageBox(handle(), report, kRecorderTitle, MB_OK | MB_ICONERROR);
    };
    if (SaveRecording(Memo1.lines(), RecorderDir, questions) == AfterSave::EndProgram) close();
}

void TForm1::Timer1Timer() {
    const std::string line = engine_->Poll();
    if (!line.empty()) Memo1.addLine(line);
}

void TForm1::DropOwnClick() {
    if (IsOwnWindowClick(Memo1.lines(), OuterBounds())) Memo1.deleteLastLine();
}

// Stopped, the stop button offers to resume; any way of stopping (a failed save too) shows it.
void TForm1::SetRecording(bool recording) {
    Timer1.setEnabled(recording);
    Button2.setText(recording ? kStopCaption : kResumeCaption);
}

WindowBounds TForm1::OuterBounds() const {
    const gui::Bounds b = bounds();
    return {b.left, b.top, b.width, b.height};
}

}  // namespace recorder
