// Penrik's only window, TForm1: a memo that shows the recording, the quit and stop/resume
// buttons, and the input hooks that feed the recording engine (or, where the system refuses
// them, the timer whose ticks poll the key state).
#pragma once

#include <memory>
#include <string>

#include "Dialogs.h"
#include "Form.h"
#include "InputHooks.h"
#include "OwnWindowClick.h"
#include "Panel.h"
#include "RecordingEngine.h"
#include "StdControls.h"
#include "Timer.h"

namespace recorder {

class TForm1 : public gui::Form {
  public:
    TForm1();

  private:
    void FormCreate();
    void FormDestroy();
    void FormResize();
    void Button1Click();
    void Button2Click();
    void Timer1Timer();

    bool OnMessage(UINT message, LRESULT& result);
    void RecordHookedChanges();
    void RecordChanges(const std::vector<InputChange>& changes);
    // Drops the last line when it is the click that pressed one of this window's buttons.
    void DropOwnClick();
    // Stopping ends the recording with no modifier held; resuming records what changed since.
    void SetRecording(bool recording);
    void EndWithoutModifiersHeld();
    void RecordChangesSinceStop();
    WindowBounds OuterBounds() const;

    gui::FileDialog SaveDialog1;
    gui::Memo Memo1;
    gui::Panel Panel1;
    gui::Timer Timer1;
    gui::Button Button1;
    gui::Button Button2;

    std::string RecorderDir;
    std::unique_ptr<RecordingEngine> engine_;
    std::unique_ptr<InputHooks> hooks_;
    bool recording_ = true;
    bool quitting_ = false;
};

}  // namespace recorder
