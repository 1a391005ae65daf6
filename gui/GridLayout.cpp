#include "GridLayout.h"

#include <algorithm>

#include "DpiScale.h"

namespace gui {
namespace {

const int kLineWidth = 1;

// A point on a cell's grid line belongs to the cell.
bool Covers(const PixelSpan& span, int pixel) {
    return pixel >= span.first && pixel < span.end + kLineWidth;
}

}  // namespace

GridLayout::GridLayout(int colCount, int rowCount, int fixedCols, int fixedRows, int colWidth,
                       int rowHeight)
    : fixedCols_(fixedCols),
      fixedRows_(fixedRows),
      colWidths_(static_cast<size_t>(std::max(colCount, 0)), colWidth),
      rowHeights_(static_cast<size_t>(std::max(rowCount, 0)), rowHeight),
      defaultRowHeight_(rowHeight),
      topRow_(fixedRows) {}

void GridLayout::setRowCount(int count) {
    rowHeights_.resize(static_cast<size_t>(std::max(count, 0)), defaultRowHeight_);
}

void GridLayout::setColWidth(int col, int width) {
    colWidths_.at(static_cast<size_t>(col)) = width;
}

void GridLayout::setRowHeight(int row, int height) {
    rowHeights_.at(static_cast<size_t>(row)) = height;
}

void GridLayout::setDefaultRowHeight(int height) {
    defaultRowHeight_ = height;
    std::fill(rowHeights_.begin(), rowHeights_.end(), height);
}

void GridLayout::scaleForDpi(int fromDpi, int toDpi) {
    for (int& width : colWidths_) width = DpiScaled(width, toDpi, fromDpi);
    for (int& height : rowHeights_) height = DpiScaled(height, toDpi, fromDpi);
    defaultRowHeight_ = DpiScaled(defaultRowHeight_, toDpi, fromDpi);
}

std::optional<CellBox> GridLayout::cellBox(int col, int row) const {
    if (col < 0 || col >= colCount() || row < 0 || row >= rowCount()) return std::nullopt;
    if (row >= fixedRows_ && row < topRow_) return std::nullopt;
    int x = 0;
    for (int c = 0; c < col; ++c) x += colWidths_[static_cast<size_t>(c)] + kLineWidth;
    int y = 0;
    for (int r = 0; r < std::min(row, fixedRows_); ++r)
        y += rowHeights_[static_cast<size_t>(r)] + kLineWidth;
    for (int r = topRow_; r < row; ++r) y += rowHeights_[static_cast<size_t>(r)] + kLineWidth;
    return CellBox{{x, x + colWidths_[static_cast<size_t>(col)]},
                   {y, y + rowHeights_[static_cast<size_t>(row)]}};
}

std::optional<CellPlace> GridLayout::cellAt(int x, int y) const {
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < colCount(); ++c) {
            const std::optional<CellBox> box = cellBox(c, r);
            if (box && Covers(box->x, x) && Covers(box->y, y)) return CellPlace{c, r};
        }
    }
    return std::nullopt;
}

int GridLayout::visibleRows(int clientHeight) const {
    int y = 0;
    for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r)
        y += rowHeights_[static_cast<size_t>(r)] + kLineWidth;
    int count = 0;
    for (int r = topRow_; r < rowCount(); ++r) {
        y += rowHeights_[static_cast<size_t>(r)] + kLineWidth;
        if (y > clientHeight + kLineWidth) break;
        ++count;
    }
    return std::max(count, 1);
}

void GridLayout::scrollTo(int topRow, int clientHeight) {
    const int last = std::max(rowCount() - visibleRows(clientHeight), fixedRows_);
    topRow_ = std::clamp(topRow, fixedRows_, last);
}

void GridLayout::scrollToShow(int row, int clientHeight) {
    if (row < topRow_) topRow_ = std::max(row, fixedRows_);
    while (row >= topRow_ + visibleRows(clientHeight) && topRow_ < row) ++topRow_;
}

RowScroll GridLayout::rowScroll(int clientHeight) const {
    const int scrollable = rowCount() - fixedRows_;
    const int page = visibleRows(clientHeight);
    return RowScroll{scrollable > page, topRow_ - fixedRows_, page, std::max(scrollable - 1, 0)};
}

CellPlace GridLayout::clampCurrent(int col, int row) {
    const int lastRow = std::max(rowCount() - 1, fixedRows_);
    topRow_ = std::clamp(topRow_, fixedRows_, lastRow);
    return CellPlace{std::clamp(col, fixedCols_, std::max(colCount() - 1, fixedCols_)),
                     std::clamp(row, fixedRows_, lastRow)};
}

}  // namespace gui
