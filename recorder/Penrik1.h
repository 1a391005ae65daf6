// Penrik's only window, TForm1: a memo that shows the recording, the quit and stop/resume
// buttons and the timer whose ticks are the recording engine's polls.
#pragma once

#include <memory>
#include <string>

#include "Dialogs.h"
#include "Form.h"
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

    // Drops the last line when it is the click that pressed one of this window's buttons.
    void DropOwnClick();
    void SetRecording(bool recording);
    WindowBounds OuterBounds() const;

    gui::FileDialog SaveDialog1;
    gui::Memo Memo1;
    gui::Panel Panel1;
    gui::Timer Timer1;
    gui::Button Button1;
    gui::Button Button2;

    std::string RecorderDir;
    std::unique_ptr<RecordingEngine> engine_;
};

}  // namespace recorder
