#include "GridCells.h"

#include <algorithm>
#include <stdexcept>

namespace gui {

GridCells::GridCells(int colCount, int rowCount) {
    resize(colCount, rowCount);
}

void GridCells::resize(int colCount, int rowCount) {
    colCount_ = std::max(colCount, 0);
    rows_.resize(static_cast<size_t>(std::max(rowCount, 0)));
    for (auto& row : rows_) row.resize(static_cast<size_t>(colCount_));
}

const std::string& GridCells::at(int col, int row) const {
    if (col < 0 || row < 0) throw std::out_of_range("grid cell index below 0");
    return rows_.at(static_cast<size_t>(row)).at(static_cast<size_t>(col));
}

void GridCells::set(int col, int row, const std::string& text) {
    at(col, row);  // range check
    rows_[static_cast<size_t>(row)][static_cast<size_t>(col)] = text;
}

bool GridCells::contains(int col, int row) const {
    return col >= 0 && row >= 0 && col < colCount_ && row < rowCount();
}

std::string GridCells::text(int col, int row) const {
    return contains(col, row) ? at(col, row) : std::string();
}

void GridCells::setText(int col, int row, const std::string& text) {
    if (contains(col, row)) set(col, row, text);
}

std::string GridCells::toText() const {
    return SourceText(*this, colCount_, rowCount());
}

}  // namespace gui
