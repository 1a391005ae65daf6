// A grid of text cells: fixed heading rows and columns, a current cell, optional in-place
// editing and a key-down event. It draws the texts of a source (its own cells unless given one)
// and writes edits back as they are typed. Its window text is the whole content, one row per
// CR LF-ended line with the cells separated by TAB, so that other programs (test drivers) can
// read it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GridCells.h"
#include "GridSource.h"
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
    int rowHeight(int row) const { return rowHeights_.at(static_cast<size_t>(row)); }
    // Sets every row's height, as a grid's default row height does.
    void setDefaultRowHeight(int height);
    // Column widths and row heights as they are on a screen of toDpi (made for fromDpi).
    void scaleForDpi(int fromDpi, int toDpi);

    // From now on the grid shows and edits source, which must outlive it.
    void setSource(GridSource& source);
    // The source changed: everything is drawn again and an open editor shows its cell's text.
    void refresh();

    std::string cell(int col, int row) const;
    void setCell(int col, int row, const std::string& text);

    int row() const { return row_; }
    int col() const { return col_; }
    // Moves the current cell; values outside the non-fixed cells are brought inside.
    void setRow(int row);
    void setCol(int col);

    void setEditing(bool editing) { editing_ = editing; }
    void setScrollBars(ScrollBars scrollBars);

    // The content as TAB-separated lines (see above).
    std::string contentText() const;

    // Called for every key pressed in the grid or its editor, before the grid's own handling;
    // setting key to 0 stops that handling.
    std::function<void(WORD& key, KeyShift shift)> onKeyDown;
    // Called whenever the current cell moves, by the person or by setRow and setCol.
    std::function<void(int col, int row)> onCurrentChanged;

  protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    int fixedCols_;
    int fixedRows_;
    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    GridCells cells_;
    GridSource* source_ = &cells_;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    HFONT font_ = nullptr;
    int row_ = 0;
    int col_ = 0;
    int topRow_ = 0;  // first non-fixed row shown
    bool editing_ = false;
    ScrollBars scrollBars_ = ScrollBars::Both;
    HWND editor_ = nullptr;
    std::string textBeforeEdit_;  // what Escape puts back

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

    bool editorOpen() const;
    std::string editorText() const;
    void showEditor(const std::string* typed);
    void hideEditor();
    void editorChanged();
    static LRESULT CALLBACK editorProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    LRESULT editorKey(WORD key);
};

}  // namespace gui
