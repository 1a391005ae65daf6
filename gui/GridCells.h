// The texts of a string grid, row by row, and their export as TAB-separated lines. Portable,
// so that it is tested natively.
#pragma once

#include <string>
#include <vector>

#include "GridSource.h"

namespace gui {

class GridCells : public GridSource {
  public:
    GridCells(int colCount, int rowCount);

    int colCount() const { return colCount_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    // Growing adds empty cells; shrinking drops the cells cut off. Negative counts count as 0.
    void resize(int colCount, int rowCount);

    // col and row must be inside the grid (std::out_of_range otherwise).
    const std::string& at(int col, int row) const;
    void set(int col, int row, const std::string& text);

    // GridSource: as at and set, with "" outside the grid and writes there ignored.
    std::string text(int col, int row) const override;
    void setText(int col, int row, const std::string& text) override;

    // One line per row, each ended by CR LF, with the row's cells separated by TAB.
    std::string toText() const;

  private:
    bool contains(int col, int row) const;

    int colCount_ = 0;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace gui
