// Where a string grid's cells lie and how it scrolls: boxes, hit testing, rows that fit,
// scrolling limits and the current cell kept inside the non-fixed cells.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

#include "GridLayout.h"

using gui::CellBox;
using gui::CellPlace;
using gui::GridLayout;

namespace {

// 3 columns 10 wide, 6 rows 5 high, one fixed row and column; each cell is followed by a
// 1-pixel grid line, so a row takes 6 pixels and a column 11.
GridLayout SmallGrid() {
    return GridLayout(3, 6, 1, 1, 10, 5);
}

// Room for the fixed row and three scrollable rows.
const int kFourRowsHigh = 4 * 6 - 1;

}  // namespace

TEST(GridLayout, CellBoxesFollowWidthsHeightsAndScrolling) {
    GridLayout grid = SmallGrid();
    grid.setColWidth(1, 20);
    grid.setRowHeight(2, 8);
    struct Case {
        int col, row;
        std::array<int, 4> ltrb;  // left, top, right, bottom
    } cases[] = {
        {0, 0, {0, 0, 10, 5}},  {1, 0, {11, 0, 31, 5}},   {2, 0, {32, 0, 42, 5}},
        {0, 1, {0, 6, 10, 11}}, {1, 2, {11, 12, 31, 20}}, {2, 3, {32, 21, 42, 26}},
    };
    for (const Case& c : cases) {
        const std::optional<CellBox> box = grid.cellBox(c.col, c.row);
        ASSERT_TRUE(box) << c.col << "," << c.row;
        EXPECT_EQ((std::array{box->x.first, box->y.first, box->x.end, box->y.end}), c.ltrb)
            << c.col << "," << c.row;
    }
    grid.scrollTo(3, kFourRowsHigh);
    EXPECT_EQ(grid.topRow(), 3);
    EXPECT_FALSE(grid.cellBox(1, 1)) << "scrolled out of view";
    EXPECT_FALSE(grid.cellBox(1, 2)) << "scrolled out of view";
    ASSERT_TRUE(grid.cellBox(1, 0)) << "fixed rows stay";
    EXPECT_EQ(grid.cellBox(1, 3)->y.first, 6) << "the first row shown follows the fixed ones";
}

TEST(GridLayout, CellsOutsideTheGridHaveNoBox) {
    const GridLayout grid = SmallGrid();
    for (auto [col, row] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 6}})
        EXPECT_FALSE(grid.cellBox(col, row)) << col << "," << row;
}

TEST(GridLayout, HitTestingCountsGridLinesAsTheCellsOwn) {
    GridLayout grid = SmallGrid();
    struct Case {
        int x, y;
        std::optional<std::pair<int, int>> cell;
    } cases[] = {
        {0, 0, std::pair{0, 0}},  {9, 4, std::pair{0, 0}},   {10, 5, std::pair{0, 0}},
        {11, 6, std::pair{1, 1}}, {32, 35, std::pair{2, 5}}, {33, 36, std::nullopt},
        {-1, 0, std::nullopt},    {0, -1, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<CellPlace> place = grid.cellAt(c.x, c.y);
        ASSERT_EQ(place.has_value(), c.cell.has_value()) << c.x << "," << c.y;
        if (place) {
            EXPECT_EQ((std::pair{place->col, place->row}), *c.cell) << c.x << "," << c.y;
        }
    }
    grid.scrollTo(3, kFourRowsHigh);
    const std::optional<CellPlace> below = grid.cellAt(1, 7);
    ASSERT_TRUE(below);
    EXPECT_EQ(below->row, 3) << "the row under the fixed one is the first shown";
}

TEST(GridLayout, VisibleRowsAreTheWholeRowsThatFit) {
    const GridLayout grid = SmallGrid();
    struct Case {
        int clientHeight, rows;
    } cases[] = {
        {kFourRowsHigh, 3}, {kFourRowsHigh + 1, 3}, {kFourRowsHigh - 2, 2}, {1000, 5}, {0, 1},
        {-50, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.visibleRows(c.clientHeight), c.rows) << c.clientHeight;
}

TEST(GridLayout, ScrollingStaysBetweenTheFixedRowsAndTheLastPage) {
    GridLayout grid = SmallGrid();
    struct Case {
        int wanted, top;
    } cases[] = {{2, 2}, {3, 3}, {4, 3}, {99, 3}, {0, 1}, {-5, 1}};
    for (const Case& c : cases) {
        grid.scrollTo(c.wanted, kFourRowsHigh);
        EXPECT_EQ(grid.topRow(), c.top) << c.wanted;
    }
}

TEST(GridLayout, ScrollingToShowARowMovesAsLittleAsNeeded) {
    GridLayout grid = SmallGrid();
    grid.scrollToShow(3, kFourRowsHigh);
    EXPECT_EQ(grid.topRow(), 1) << "already shown";
    grid.scrollToShow(5, kFourRowsHigh);
    EXPECT_EQ(grid.topRow(), 3) << "shown as the last row";
    grid.scrollToShow(2, kFourRowsHigh);
    EXPECT_EQ(grid.topRow(), 2) << "shown as the first row";
    grid.scrollToShow(0, kFourRowsHigh);
    EXPECT_EQ(grid.topRow(), 1) << "a fixed row never becomes the first scrolled one";
}

TEST(GridLayout, RowScrollDescribesTheScrollBar) {
    GridLayout grid = SmallGrid();
    gui::RowScroll scroll = grid.rowScroll(kFourRowsHigh);
    EXPECT_EQ(scroll.last, 4);
    EXPECT_EQ(scroll.page, 3);
    EXPECT_EQ(scroll.position, 0);
    EXPECT_TRUE(scroll.needed);
    grid.scrollTo(3, kFourRowsHigh);
    EXPECT_EQ(grid.rowScroll(kFourRowsHigh).position, 2);
    EXPECT_FALSE(SmallGrid().rowScroll(1000).needed) << "every row fits";
    GridLayout headingsOnly(2, 1, 0, 1, 10, 5);
    EXPECT_EQ(headingsOnly.rowScroll(100).last, 0);
    EXPECT_FALSE(headingsOnly.rowScroll(100).needed);
}

TEST(GridLayout, TheCurrentCellIsKeptInsideTheNonFixedCells) {
    GridLayout grid = SmallGrid();
    struct Case {
        int col, row, keptCol, keptRow;
    } cases[] = {{1, 1, 1, 1}, {2, 5, 2, 5}, {0, 0, 1, 1}, {-3, -3, 1, 1}, {9, 9, 2, 5}};
    for (const Case& c : cases) {
        const CellPlace place = grid.clampCurrent(c.col, c.row);
        EXPECT_EQ((std::pair{place.col, place.row}), (std::pair{c.keptCol, c.keptRow}))
            << c.col << "," << c.row;
    }
    grid.scrollTo(4, kFourRowsHigh);
    grid.setRowCount(3);
    grid.clampCurrent(1, 1);
    EXPECT_EQ(grid.topRow(), 2) << "the first row shown is brought back inside the rows";
    GridLayout fixedOnly(1, 1, 1, 1, 10, 5);
    const CellPlace place = fixedOnly.clampCurrent(0, 0);
    EXPECT_EQ((std::pair{place.col, place.row}), (std::pair{1, 1}))
        << "no non-fixed cell: the first place after the fixed ones";
}

TEST(GridLayout, SizesChangeAndScale) {
    GridLayout grid = SmallGrid();
    grid.setRowCount(8);
    EXPECT_EQ(grid.rowCount(), 8);
    EXPECT_EQ(grid.rowHeight(7), 5) << "new rows get the default height";
    grid.setDefaultRowHeight(7);
    EXPECT_EQ(grid.rowHeight(0), 7);
    grid.setRowCount(9);
    EXPECT_EQ(grid.rowHeight(8), 7);
    grid.setRowCount(-1);
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_FALSE(grid.cellAt(0, 0));

    GridLayout scaled = SmallGrid();
    scaled.scaleForDpi(96, 144);
    EXPECT_EQ(scaled.cellBox(1, 1)->x.first, 16) << "15 + the line";
    EXPECT_EQ(scaled.rowHeight(1), 8) << "7.5 rounded away from zero";
    scaled.setRowCount(7);
    EXPECT_EQ(scaled.rowHeight(6), 8) << "the default height is scaled too";
}

TEST(GridLayout, SizesOutsideTheGridThrow) {
    GridLayout grid = SmallGrid();
    EXPECT_THROW(grid.setColWidth(3, 1), std::out_of_range);
    EXPECT_THROW(grid.setRowHeight(6, 1), std::out_of_range);
    EXPECT_THROW(grid.rowHeight(-1), std::out_of_range);
}
