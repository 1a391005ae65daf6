// The rows of Dummy4's StringGrid1: a fixed heading row and one row per "登録" press, plus the
// empty row that the next press fills.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace practice {

class EntryGrid {
  public:
    static constexpr int ColCount = 5;
    using Row = std::array<std::string, ColCount>;

    // As FormCreate leaves it: headings "1" to "5" and one empty row.
    EntryGrid();

    // Copies the values into the last row, then adds an empty row (Button8, "登録").
    void AddRow(const Row& values);

    int rowCount() const { return static_cast<int>(rows_.size()); }
    // Row 0 is the heading row; index must be below rowCount().
    const Row& row(int index) const { return rows_.at(static_cast<size_t>(index)); }

  private:
    std::vector<Row> rows_;
};

}  // namespace practice
