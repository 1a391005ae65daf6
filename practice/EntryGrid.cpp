#include "EntryGrid.h"

namespace practice {

EntryGrid::EntryGrid() : rows_{Row{"1", "2", "3", "4", "5"}, Row{}} {}

void EntryGrid::AddRow(const Row& values) {
    rows_.back() = values;
    rows_.emplace_back();
}

}  // namespace practice
