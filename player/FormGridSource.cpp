#include "FormGridSource.h"

namespace player {

std::string* FormGridSource::cellOf(int col, int row) const {
    if (row < 0 || row >= grid_.RowCount()) return nullptr;
    const auto index = static_cast<std::size_t>(row);
    if (col == kLabelCol && index < grid_.labels.size()) return &grid_.labels[index];
    if (col == kValueCol) return &grid_.values[index];
    return nullptr;
}

std::string FormGridSource::text(int col, int row) const {
    const std::string* cell = cellOf(col, row);
    return cell ? *cell : std::string();
}

void FormGridSource::setText(int col, int row, const std::string& text) {
    if (std::string* cell = cellOf(col, row)) *cell = text;
}

}  // namespace player
