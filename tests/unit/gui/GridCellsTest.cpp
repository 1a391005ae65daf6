// The texts of a string grid: growing, shrinking, range checks and the TAB-separated export.
#include <gtest/gtest.h>

#include <stdexcept>

#include "GridCells.h"

using gui::GridCells;

TEST(GridCells, StartsEmptyAndExportsRowsAsLines) {
    GridCells cells(3, 2);
    EXPECT_EQ(cells.colCount(), 3);
    EXPECT_EQ(cells.rowCount(), 2);
    EXPECT_EQ(cells.toText(), "\t\t\r\n\t\t\r\n");
    cells.set(0, 0, "a");
    cells.set(2, 1, "\x93\xfa");
    EXPECT_EQ(cells.at(0, 0), "a");
    EXPECT_EQ(cells.toText(), "a\t\t\r\n\t\t\x93\xfa\r\n");
}

TEST(GridCells, ResizeKeepsTheCellsThatRemain) {
    GridCells cells(2, 2);
    cells.set(0, 0, "a");
    cells.set(1, 1, "d");
    cells.resize(3, 3);
    EXPECT_EQ(cells.toText(), "a\t\t\r\n\td\t\r\n\t\t\r\n");
    cells.resize(1, 1);
    EXPECT_EQ(cells.toText(), "a\r\n");
    cells.resize(-1, -5);
    EXPECT_EQ(cells.rowCount(), 0);
    EXPECT_EQ(cells.colCount(), 0);
    EXPECT_EQ(cells.toText(), "");
}

TEST(GridCells, CellsOutsideTheGridThrow) {
    GridCells cells(2, 2);
    for (auto [col, row] : {std::pair{2, 0}, {0, 2}, {-1, 0}, {0, -1}}) {
        EXPECT_THROW(cells.at(col, row), std::out_of_range) << col << "," << row;
        EXPECT_THROW(cells.set(col, row, "x"), std::out_of_range) << col << "," << row;
    }
}

// What a grid window reads and writes: outside the cells there is nothing, and nothing is kept.
TEST(GridCells, AsTheSourceOfAGridWindow) {
    GridCells cells(2, 2);
    gui::GridSource& source = cells;
    source.setText(1, 1, "b");
    source.setText(2, 0, "lost");
    source.setText(0, -1, "lost");
    EXPECT_EQ(source.text(1, 1), "b");
    EXPECT_EQ(source.text(2, 0), "");
    EXPECT_EQ(source.text(0, 5), "");
    EXPECT_EQ(cells.toText(), "\t\r\n\tb\r\n");
    EXPECT_EQ(gui::SourceText(source, 1, 3), "\r\n\r\n\r\n");
}
