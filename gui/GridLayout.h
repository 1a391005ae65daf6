// Where a string grid's cells lie: column widths, row heights, the fixed heading rows and
// columns, and the first scrollable row shown. It needs no window, so that the grid's
// arithmetic is tested natively; the grid hands it its client height where that matters.
#pragma once

#include <optional>
#include <vector>

namespace gui {

// Client pixels from first up to end, end excluded (a grid line follows).
struct PixelSpan {
    int first = 0;
    int end = 0;
};

// A cell's area: its columns of pixels across and its rows of pixels down.
struct CellBox {
    PixelSpan x;
    PixelSpan y;
};

struct CellPlace {
    int col = 0;
    int row = 0;
};

// What the vertical scroll bar shows: positions 0..last, page rows at a time.
struct RowScroll {
    bool needed = false;  // more scrollable rows than fit
    int position = 0;
    int page = 0;
    int last = 0;
};

class GridLayout {
  public:
    // Every column starts colWidth wide and every row rowHeight high.
    GridLayout(int colCount, int rowCount, int fixedCols, int fixedRows, int colWidth,
               int rowHeight);

    int colCount() const { return static_cast<int>(colWidths_.size()); }
    int rowCount() const { return static_cast<int>(rowHeights_.size()); }
    int fixedCols() const { return fixedCols_; }
    int fixedRows() const { return fixedRows_; }
    int topRow() const { return topRow_; }

    // New rows get the default row height; negative counts count as 0.
    void setRowCount(int count);
    // col and row must be inside the grid (std::out_of_range otherwise).
    void setColWidth(int col, int width);
    void setRowHeight(int row, int height);
    int rowHeight(int row) const { return rowHeights_.at(static_cast<size_t>(row)); }
    // Sets every row's height and the height of rows added later.
    void setDefaultRowHeight(int height);
    // Every length as it is on a screen of toDpi (made for fromDpi).
    void scaleForDpi(int fromDpi, int toDpi);

    // The cell's box, or nothing for a cell outside the grid or scrolled out of view.
    std::optional<CellBox> cellBox(int col, int row) const;
    // The cell shown at a client point (its grid lines count as its own).
    std::optional<CellPlace> cellAt(int x, int y) const;
    bool isFixed(int col, int row) const { return col < fixedCols_ || row < fixedRows_; }

    // Scrollable rows that fit wholly below the fixed ones (at least 1).
    int visibleRows(int clientHeight) const;
    // Shows topRow first, kept between the fixed rows and the last full page.
    void scrollTo(int topRow, int clientHeight);
    // Scrolls as little as needed for row to be shown.
    void scrollToShow(int row, int clientHeight);
    RowScroll rowScroll(int clientHeight) const;

    // The place brought inside the non-fixed cells; the first row shown is kept inside the rows.
    CellPlace clampCurrent(int col, int row);

  private:
    int fixedCols_;
    int fixedRows_;
    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    int defaultRowHeight_;
    int topRow_;  // first non-fixed row shown
};

}  // namespace gui
