// A grid of text cells: fixed heading rows and columns, a current cell, optional in-place
// editing and a key-down event. Its window text is the whole content, one row per CR LF-ended
// line with the cells separated by TAB, so that other programs (test drivers) can read it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GridCells.h"
#include "StdControls.h"
#include "Window.h"

namespace gui {

class StringGrid : public CustomWindow {
  public:
    StringGrid(Container& parent, const Bounds& bounds, int id, int colCount, int rowCount,
               int fixedCols, int fixedRows);

    int colCount() const { return static_cast<int>(colWidths_.size()); }
    int rowCount() const { return static_cast<int>(rowHeights_.size()); }
    void setColCount(int count);
    void setRowCount(int count);
    void setFixedCols(int count);
    void setFixedRows(int count);

    void setColWidth(int col, int width);
    int colWidth(int col) const { return colWidths_.at(static_cast<size_t>(col)); }
    void setRowHeight(int row, int height);
    // Sets every row's height, as a grid's default row height does.
    void setDefaultRowHeight(int height);

    const std::string& cell(int col, int row) const;
    void setCell(int col, int row, const std::string& text);

    int row() const { return row_; }
    int col() const { return col_; }
    // Moves the current cell; values outside the non-fixed cells are brought inside.
    void setRow(int row);
    void setCol(int col);

    void setEditing(bool editing) { editing_ = editing; }
    void setScrollBars(ScrollBars scrollBars);

    // Puts the in-place editor's text into its cell and hides the editor (none open: nothing).
    void commitEditor();

    // The content as TAB-separated lines (see above).
    std::string contentText() const;

    // Called for every key pressed in the grid or its editor, before the grid's own handling;
    // setting key to 0 stops that handling.
    std::function<void(WORD& key, KeyShift shift)> onKeyDown;

  protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    int fixedCols_;
    int fixedRows_;
    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    GridCells cells_;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    HFONT font_ = nullptr;
    int row_ = 0;
    int col_ = 0;
    int topRow_ = 0;  // first non-fixed row shown
    bool editing_ = false;
    ScrollBars scrollBars_ = ScrollBars::Both;
    HWND editor_ = nullptr;

    bool cellRect(int col, int row, RECT& rect) const;
    bool cellAt(int x, int y, int& col, int& row) const;
    int visibleRows() const;
    void ensureVisible();
    void updateScrollBar();
    void scrollTo(int topRow);
    void moveTo(int col, int row);

    void paint(HDC dc);
    void paintCell(HDC dc, int col, int row, const RECT& rect);
    bool handleKey(WORD key);

    void showEditor(const std::string* typed);
    void hideEditor();
    static LRESULT CALLBACK editorProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    LRESULT editorKey(WORD key);
};

}  // namespace gui
