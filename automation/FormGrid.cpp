#include "FormGrid.h"

#include <algorithm>

namespace automation {

void FormGrid::Resize(int rowCount) {
    const auto size = static_cast<std::size_t>(std::max(rowCount, 1));
    labels.resize(size);
    values.resize(size);
    row = std::min(row, EndRow());
}

void FormGrid::ClearValues() {
    std::fill(values.begin(), values.end() - 1, std::string());
    values.back() = kEndValue;
}

void FormGrid::NextRow() {
    if (row < EndRow()) ++row;
}

void FormGrid::PutAndAdvance(const std::string& text) {
    values[static_cast<std::size_t>(row)] = text;
    NextRow();
}

int ShiftedRow(const FormGrid& grid, long long offset) {
    return static_cast<int>(std::clamp<long long>(grid.row + offset, 0, grid.EndRow()));
}

int NumberedRow(const FormGrid& grid, int number) {
    if (number > grid.RowCount()) return grid.EndRow();
    return number < 1 ? 0 : number - 1;
}

std::vector<std::string> FormLabels(const std::vector<std::string>& items, int rowCount) {
    std::vector<std::string> labels(static_cast<std::size_t>(std::max(rowCount, 0)) + 1);
    if (items.empty()) {
        for (std::size_t r = 0; r < labels.size(); ++r) labels[r] = std::to_string(r + 1);
    } else {
        const std::size_t placed = std::min(items.size(), labels.size());
        std::copy_n(items.begin(), placed, labels.begin());
        for (std::size_t r = placed; r + 1 < labels.size(); ++r) labels[r] = labels[r % placed];
    }
    labels.back() = kEndLabel;
    return labels;
}

}  // namespace automation
