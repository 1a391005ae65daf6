// The edit box a string grid opens over its current cell. It is made the first time it is
// opened, then hidden and shown again; it remembers the text the cell had when it opened.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "Window.h"

namespace gui {

class GridEditor {
  public:
    explicit GridEditor(const Window& grid) : grid_(grid) {}
    ~GridEditor();
    GridEditor(const GridEditor&) = delete;
    GridEditor& operator=(const GridEditor&) = delete;

    bool isOpen() const;
    bool owns(HWND window) const { return window && window == edit_; }
    std::string text() const;
    void setText(const std::string& text);
    // What the cell held when the editor opened (what Escape puts back).
    const std::string& textBeforeEdit() const { return textBeforeEdit_; }

    // Shows the editor over box with text, the caret at its end and the keyboard focus.
    void open(const RECT& box, HFONT font, const std::string& cellText, const std::string& text);
    // Hides the editor; a focus it held goes back to the grid.
    void close();
    // Hands a message (a typed character) to the edit box.
    void send(UINT message, WPARAM wParam, LPARAM lParam);

    // Called for each key pressed in the editor; returning true keeps the key from the box.
    std::function<bool(WORD key)> onKey;

  private:
    const Window& grid_;
    HWND edit_ = nullptr;
    std::string textBeforeEdit_;

    void create();
    static LRESULT CALLBACK editProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
};

}  // namespace gui
