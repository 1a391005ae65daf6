// shift-cell, set-cell, get-cell, get-row, get-rowcount and file-opendialog on a grid of four rows.
#include "AutomationFixture.h"

namespace automation_test {
namespace {

using Strings = std::vector<std::string>;

struct CellCase {
    std::string script;
    std::string printed;
    Strings values;  // afterwards
    int row;         // afterwards
};

class CellTest : public AutomationFixture, public ::testing::WithParamInterface<CellCase> {};

TEST_P(CellTest, WorksOnTheGrid) {
    window.grid.values = {"a", "b", "c", "[END]"};
    window.grid.labels.resize(4);
    window.grid.row = 1;
    EXPECT_EQ(GetParam().printed, Run(GetParam().script)) << GetParam().script;
    EXPECT_EQ(GetParam().values, window.grid.values) << GetParam().script;
    EXPECT_EQ(GetParam().row, window.grid.row) << GetParam().script;
}

const Strings kAbc = {"a", "b", "c", "[END]"};

INSTANTIATE_TEST_SUITE_P(
    Cells, CellTest,
    ::testing::Values(
        CellCase{"(shift-cell)", "2 ", kAbc, 2}, CellCase{"(shift-cell -1)", "0 ", kAbc, 0},
        CellCase{"(shift-cell -100)", "0 ", kAbc, 0}, CellCase{"(shift-cell 100)", "3 ", kAbc, 3},
        CellCase{"(setq n 1)\n(shift-cell (+ n 1))", "3 ", kAbc, 3},
        CellCase{"(set-cell \"x\")", "0 ", {"x", "b", "c", "[END]"}, 0},
        CellCase{"(set-cell \"x\" 0)", "0 ", {"x", "b", "c", "[END]"}, 0},
        CellCase{"(set-cell \"x\" 3)", "2 ", {"a", "b", "x", "[END]"}, 2},
        CellCase{"(set-cell \"x\" 99)", "3 ", {"a", "b", "c", "x"}, 3},
        CellCase{"(get-cell)", "\"b\" ", kAbc, 1}, CellCase{"(get-cell 1)", "\"a\" ", kAbc, 1},
        CellCase{"(get-cell 4)", "\"[END]\" ", kAbc, 1}, CellCase{"(get-cell 0)", "nil ", kAbc, 1},
        CellCase{"(get-cell 5)", "nil ", kAbc, 1}, CellCase{"(get-row)", "2 ", kAbc, 1},
        CellCase{"(get-row (undefined) 1 2)", "2 ", kAbc, 1},
        CellCase{"(get-rowcount)", "4 ", kAbc, 1},
        CellCase{"(shift-cell 9)\n(= (get-row) (get-rowcount))", "t ", kAbc, 3}));

TEST_F(AutomationFixture, CellArgumentErrorsChangeNothing) {
    window.grid.values = {"a", "[END]"};
    window.grid.labels.resize(2);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"(shift-cell 1 2)", "引数の数が不正です"},
        {"(shift-cell \"1\")", "引数の属性が不正です"},
        {"(set-cell)", "引数の数が不正です"},
        {"(set-cell 1)", "引数の属性が不正です"},
        {"(set-cell \"x\" \"1\")", "引数の属性が不正です"},
        {"(set-cell \"x\" 1 2)", "引数の数が不正です"},
        {"(get-cell 1 2)", "引数の数が不正です"},
        {"(get-cell \"1\")", "引数の属性が不正です"},
    };
    for (const auto& [script, message] : cases) {
        const std::string report = ErrorOf(script);
        EXPECT_NE(std::string::npos, report.find(message)) << script << report;
        EXPECT_EQ((Strings{"a", "[END]"}), window.grid.values) << script;
    }
}

TEST_F(AutomationFixture, TheGridBeforeAnyFormHasFiveEmptyRows) {
    EXPECT_EQ("5 ", Run("(get-rowcount)"));
    EXPECT_EQ("\"\" ", Run("(get-cell 5)"));
}

TEST_F(AutomationFixture, FileOpenDialogGivesThePathOrNil) {
    window.chosenFile = "C:\\data\\a.txt";
    EXPECT_EQ("\"C:\\data\\a.txt\" ", Run("(file-opendialog \"C:\\data\" \"Text|*.txt\" 5)"));
    EXPECT_EQ(std::optional<std::string>("C:\\data"), window.dialog.initialDir);
    EXPECT_EQ(std::optional<std::string>("Text|*.txt"), window.dialog.filter);
    window.chosenFile.reset();
    EXPECT_EQ("nil ", Run("(file-opendialog)"));
    EXPECT_FALSE(window.dialog.initialDir.has_value());
    EXPECT_FALSE(window.dialog.filter.has_value());
    EXPECT_NE(std::string::npos, ErrorOf("(file-opendialog 1)").find("引数の属性が不正です"));
}

TEST_F(AutomationFixture, FileOpenDialogLiftsTheInputBlockEvenOnAnError) {
    Run("(blockinput 30)\n(file-opendialog)");
    EXPECT_EQ("block on|block off|block on", Joined(Trace()));
    ErrorOf("(blockinput 30)\n(file-opendialog \"a\" 2)");
    EXPECT_EQ("block on|block off|block on", Joined(Trace()));
}

}  // namespace
}  // namespace automation_test
