// The standard controls: label, edit, memo, button, check box and radio button.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Window.h"

namespace gui {

// A caption that sizes itself to its text in the container's font and takes no focus.
class Label : public Control {
  public:
    Label(Container& parent, int left, int top, const std::string& caption, int id = 0);
    void setCaption(const std::string& caption);

  private:
    void fitToText();
};

// A single-line edit box with a sunken border.
class Edit : public Control {
  public:
    Edit(Container& parent, const Bounds& bounds, int id);
};

enum class ScrollBars { None, Horizontal, Vertical, Both };

// The modifiers held with a key, as the thread's key state has them.
struct KeyShift {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};
KeyShift CurrentShift();

// A multi-line edit box whose text is a list of lines ended by CR LF.
class Memo : public Control {
  public:
    Memo(Container& parent, const Bounds& bounds, int id, ScrollBars scrollBars = ScrollBars::None);

    std::vector<std::string> lines() const;
    // Appends lines after the last one, as a user who pressed Enter at the end would.
    void addLines(const std::vector<std::string>& lines);
    void addLine(const std::string& line) { addLines({line}); }
    void deleteLastLine();
    void clear() { setText(""); }

    // Called for every key pressed in the memo; the memo then handles the key as usual.
    std::function<void(WORD key, KeyShift shift)> onKeyDown;
};

// The shared click event of the button-like controls.
class Clickable : public Control {
  public:
    std::function<void()> onClick;
    void onCommand(WORD code) override;

  protected:
    using Control::Control;
};

class Button : public Clickable {
  public:
    Button(Container& parent, const Bounds& bounds, const std::string& caption, int id);
};

class CheckBox : public Clickable {
  public:
    CheckBox(Container& parent, const Bounds& bounds, const std::string& caption, int id);
    bool checked() const;
    void setChecked(bool checked);
};

// Consecutive radio buttons on one container form one group; only one of them is selected.
class RadioButton : public Clickable {
  public:
    RadioButton(Container& parent, const Bounds& bounds, const std::string& caption, int id);
    bool checked() const;
    void setChecked(bool checked);
};

}  // namespace gui
