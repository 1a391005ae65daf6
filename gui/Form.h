// A top-level window: caption, place, size, font and the events the programs handle.
#pragma once

#include <functional>
#include <string>

#include "DpiScaling.h"
#include "Font.h"
#include "Window.h"

namespace gui {

class MainMenu;

enum class BorderStyle { Sizeable, Single, None };

class Form : public Container {
  public:
    // bounds are the outer frame on the screen; the first form made is the main form, whose
    // destruction ends the message loop. className names the window class (the form's class
    // name, so that other programs can find the window by it).
    Form(const std::string& caption, const Bounds& bounds, Font font,
         const char* className = "TolvexForm");
    ~Form() override;

    void show();
    // Asks the window to close (as the close box does); closing the main form ends the program:
    // onDestroy runs, then the process ends with its windows (Application::EndProgram).
    void close();

    void setBorderStyle(BorderStyle style);
    void setStayOnTop(bool stayOnTop);
    void setMenu(MainMenu& menu);

    // Events, each optional.
    std::function<void()> onDestroy;
    std::function<void()> onPaint;  // after each paint of the window
    std::function<void()> onResize;
    // Sees every message first; answering true stops further handling with result.
    std::function<bool(UINT, WPARAM, LPARAM, LRESULT&)> onMessage;
    // After the form and its controls were scaled to a screen of another DPI: what the form's
    // own layout keeps in pixels (a grid's rows, say) scales here.
    std::function<void(int fromDpi, int toDpi)> onDpiChanged;

  protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    Font font_;
    bool isMain_;
    MainMenu* menu_ = nullptr;
    HWND lastFocus_ = nullptr;
    int dpi_;  // of the screen the form is on
    DpiScaling dpiScaling_;

    void onActivate(bool active);
};

}  // namespace gui
