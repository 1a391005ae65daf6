// The grid model: labels, the rows the cell built-ins select, and the entry of its values.
#include <gtest/gtest.h>

#include "FormGrid.h"
#include "HistoryFile.h"

namespace {

using automation::FormGrid;
using Strings = std::vector<std::string>;

struct LabelCase {
    Strings items;
    int rowCount;
    Strings labels;
};

class FormLabelsTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(FormLabelsTest, LabelsEveryRow) {
    EXPECT_EQ(GetParam().labels, automation::FormLabels(GetParam().items, GetParam().rowCount));
}

INSTANTIATE_TEST_SUITE_P(
    Labels, FormLabelsTest,
    ::testing::Values(LabelCase{{}, 3, {"1", "2", "3", "[End]"}},
                      LabelCase{{"A", "B"}, 3, {"A", "B", "A", "[End]"}},
                      LabelCase{{"A", "B", "C", "D", "E"}, 2, {"A", "B", "[End]"}},
                      LabelCase{{"A", "B", "C"}, 7, {"A", "B", "C", "A", "B", "C", "A", "[End]"}},
                      LabelCase{{"A"}, 0, {"[End]"}}, LabelCase{{}, 0, {"[End]"}},
                      // no data rows below zero: the end row alone
                      LabelCase{{"A"}, -1, {"[End]"}}, LabelCase{{}, -2147483647, {"[End]"}},
                      LabelCase{{"", "x"}, 3, {"", "x", "", "[End]"}}));

FormGrid GridOf(Strings values, int row = 0) {
    FormGrid grid;
    grid.values = std::move(values);
    grid.labels.resize(grid.values.size());
    grid.row = row;
    return grid;
}

struct RowCase {
    int row;
    long long offset;
    int shifted;
};

class ShiftedRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(ShiftedRowTest, StaysOnTheGrid) {
    const FormGrid grid = GridOf({"", "", "", "[END]"}, GetParam().row);
    EXPECT_EQ(GetParam().shifted, automation::ShiftedRow(grid, GetParam().offset));
}

INSTANTIATE_TEST_SUITE_P(Rows, ShiftedRowTest,
                         ::testing::Values(RowCase{0, 1, 1}, RowCase{2, -1, 1}, RowCase{1, -100, 0},
                                           RowCase{1, 100, 3}, RowCase{3, 1, 3}, RowCase{0, 0, 0},
                                           RowCase{0, 2147483647LL, 3},
                                           RowCase{3, -2147483648LL, 0}));

TEST(NumberedRowTest, CountsFromOneWithinTheGrid) {
    const FormGrid grid = GridOf({"", "", "", "[END]"});
    const std::vector<std::pair<int, int>> cases = {{1, 0}, {0, 0}, {-5, 0}, {3, 2},
                                                    {4, 3}, {5, 3}, {99, 3}};
    for (const auto& [number, row] : cases) {
        EXPECT_EQ(row, automation::NumberedRow(grid, number)) << number;
    }
}

TEST(CurrentEntryTest, EndsEachValueWithATabDownToTheLastNonEmptyRow) {
    const std::vector<std::pair<Strings, std::string>> cases = {
        {{"abc", "", "12", "", "[END]"}, "abc\t\t12\t"},
        {{"a", "", "b", "[END]"}, "a\t\tb\t"},
        {{"", "", "", "[END]"}, ""},
        {{"", "", "x", "[END]"}, "\t\tx\t"},
        {{"[END]"}, ""},
        // the end row's value is never part of the entry
        {{"a", "tail"}, "a\t"},
    };
    for (const auto& [values, entry] : cases) {
        EXPECT_EQ(entry, automation::CurrentEntry(GridOf(values)));
    }
}

TEST(FormGridTest, ClearValuesPutsTheEndMark) {
    FormGrid grid = GridOf({"a", "b", "x"});
    grid.ClearValues();
    EXPECT_EQ((Strings{"", "", "[END]"}), grid.values);
}

TEST(FormGridTest, ResizeKeepsTheCurrentRowOnTheGrid) {
    FormGrid grid = GridOf({"a", "b", "c", "d", "e"}, 4);
    grid.Resize(2);
    EXPECT_EQ(1, grid.row);
    EXPECT_EQ((Strings{"a", "b"}), grid.values);
}

}  // namespace
