// The input form's grid as data: a label and a value per row, the last row being the end row,
// and the current row. The player's window draws it; vesk keeps it in memory only.
#pragma once

#include <string>
#include <vector>

namespace automation {

inline constexpr char kEndValue[] = "[END]";
inline constexpr char kEndLabel[] = "[End]";

struct FormGrid {
    // The main window's grid before any form: five rows of empty cells.
    std::vector<std::string> labels = std::vector<std::string>(5);
    std::vector<std::string> values = std::vector<std::string>(5);
    int row = 0;

    int RowCount() const { return static_cast<int>(values.size()); }
    int EndRow() const { return RowCount() - 1; }
    // Gives rowCount rows (at least one); new rows are empty.
    void Resize(int rowCount);
    // Empties the values of the data rows and puts "[END]" into the end row's value.
    void ClearValues();
    // The current row moved down one, unless it is the end row.
    void NextRow();
    // Writes text into the current row and moves down, staying on the end row once there.
    void PutAndAdvance(const std::string& text);
};

// The row `shift-cell` selects: row + offset, kept within 0 .. end row.
int ShiftedRow(const FormGrid& grid, long long offset);
// The row `set-cell` selects for a 1-based number: above the row count the end row, below 1
// the first row.
int NumberedRow(const FormGrid& grid, int number);

// The item labels of rowCount data rows and the end row: the numbers 1, 2, ... without items;
// otherwise the items in turn, repeated cyclically over the data rows.
std::vector<std::string> FormLabels(const std::vector<std::string>& items, int rowCount);

}  // namespace automation
