// Dummy4's grid rows: headings, one row filled and one added per "登録".
#include <gtest/gtest.h>

#include "EntryGrid.h"

using practice::EntryGrid;

TEST(EntryGrid, StartsWithHeadingsAndOneEmptyRow) {
    const EntryGrid grid;
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.row(0), (EntryGrid::Row{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(grid.row(1), EntryGrid::Row{});
}

TEST(EntryGrid, EachPressFillsTheLastRowAndAddsOne) {
    EntryGrid grid;
    const EntryGrid::Row first{"a", "b", "c", "d", "e"};
    const EntryGrid::Row second{"ｱ", "日本", "", "4", "5"};
    grid.AddRow(first);
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.row(1), first);
    EXPECT_EQ(grid.row(2), EntryGrid::Row{});
    grid.AddRow(second);
    ASSERT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.row(1), first);
    EXPECT_EQ(grid.row(2), second);
    EXPECT_EQ(grid.row(0), (EntryGrid::Row{"1", "2", "3", "4", "5"}));
}

TEST(EntryGrid, EmptyValuesStillAddARow) {
    EntryGrid grid;
    grid.AddRow(EntryGrid::Row{});
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.row(1), EntryGrid::Row{});
}

TEST(EntryGrid, RowOutOfRangeThrows) {
    const EntryGrid grid;
    EXPECT_THROW(grid.row(2), std::out_of_range);
}
