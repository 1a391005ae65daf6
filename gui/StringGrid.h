// A grid of text cells: fixed heading rows and columns, a current cell, optional in-place
// editing and a key-down event. It draws the texts of a source (its own cells unless given one)
// and writes edits back as they are typed. Its window text is the whole content, one row per
// CR LF-ended line with the cells separated by TAB, so that other programs (test drivers) can
// read it.
#pragma once

#include <functional>
#include <string>

#include "GridCells.h"
#include "GridEditor.h"
#include "GridLayout.h"
#include "GridSource.h"
#include "StdControls.h"
#include "Window.h"

namespace gui {

class StringGrid : public CustomWindow {
  public:
    StringGrid(Container& parent, const Bounds& bounds, int id, int colCount, int rowCount,
               int fixedCols, int fixedRows);

    int colCount() const { return layout_.colCount(); }
    int rowCount() const { return layout_.rowCount(); }
    void setRowCount(int count);

    void setColWidth(int col, int width);
    void setRowHeight(int row, int height);
    int rowHeight(int row) const { return layout_.rowHeight(row); }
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
    // Moves the current row; values outside the non-fixed rows are brought inside.
    void setRow(int row);

    void setEditing(bool editing) { editing_ = editing; }
    void setScrollBars(ScrollBars scrollBars);

    // The content as TAB-separated lines (see above).
    std::string contentText() const;

    // Called for every key pressed in the grid or its editor, before the grid's own handling;
    // setting key to 0 stops that handling.
    std::function<void(WORD& key, KeyShift shift)> onKeyDown;
    // Called whenever the current cell moves, by the person or by setRow.
    std::function<void(int col, int row)> onCurrentChanged;

  protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    GridLayout layout_;
    GridCells cells_;
    GridSource* source_ = &cells_;
    HFONT font_ = nullptr;
    int row_ = 0;
    int col_ = 0;
    bool editing_ = false;
    ScrollBars scrollBars_ = ScrollBars::Both;
    GridEditor editor_{*this};

    int clientHeight() const;
    bool cellRect(int col, int row, RECT& rect) const;
    int visibleRows() const;
    void redraw();
    void ensureVisible();
    void updateScrollBar();
    void scrollTo(int topRow);
    void moveTo(int col, int row);

    void paint(HDC dc);
    void paintCell(HDC dc, int col, int row, const RECT& rect);
    bool handleKey(WORD key);

    void showEditor(const std::string* typed);
    bool editorKey(WORD key);

    LRESULT onPaint();
    LRESULT onSetFont(WPARAM wParam, LPARAM lParam);
    bool onKey(WPARAM wParam);
    void onChar(WPARAM wParam, LPARAM lParam);
    void onClick(LPARAM lParam, bool doubleClick);
    void onVerticalScroll(WPARAM wParam);
    bool onCommand(WPARAM wParam, LPARAM lParam);
    LRESULT copyContent(WPARAM size, LPARAM buffer) const;
};

}  // namespace gui
