// The texts of a string grid, row by row, and their export as TAB-separated lines. Portable,
// so that it is tested natively.
#pragma once

#include <string>
#include <vector>

namespace gui {

class GridCells {
  public:
    GridCells(int colCount, int rowCount);

    int colCount() const { return colCount_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    // Growing adds empty cells; shrinking drops the cells cut off. Negative counts count as 0.
    void resize(int colCount, int rowCount);

    // col and row must be inside the grid (std::out_of_range otherwise).
    const std::string& at(int col, int row) const;
    void set(int col, int row, const std::string& text);

    // One line per row, each ended by CR LF, with the row's cells separated by TAB.
    std::string toText() const;

  private:
    int colCount_ = 0;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace gui
