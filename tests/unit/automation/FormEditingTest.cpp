// The form's keys and the history search on the grid model.
#include <gtest/gtest.h>

#include "FormEditing.h"

namespace {

using automation::FormGrid;
using automation::KeyOutcome;
using Strings = std::vector<std::string>;

constexpr int kLeft = automation::kVkLeft;
constexpr int kRight = automation::kVkRight;
constexpr int kEnter = automation::kVkReturn;

class FormEditingTest : public ::testing::Test {
  protected:
    // A grid of three data rows and the end row.
    void Grid(Strings values, int row = 0) {
        grid.values = std::move(values);
        grid.labels.resize(grid.values.size());
        grid.row = row;
    }
    KeyOutcome Ctrl(int vk) { return automation::HandleFormKey(edit, vk, true); }
    bool Find(const std::string& text) { return automation::FindInHistory(edit, text); }

    FormGrid grid;
    Strings history;
    int pos = -1;
    std::string lastFind;
    automation::FormEdit edit{grid, history, pos, lastFind};
};

struct KeyCase {
    const char* name;
    int vk;
    bool ctrl;
    Strings before;
    int rowBefore;
    Strings after;
    int rowAfter;
};

class GridKeyTest : public FormEditingTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(GridKeyTest, ChangesValuesAndRow) {
    const KeyCase& c = GetParam();
    Grid(c.before, c.rowBefore);
    EXPECT_EQ(KeyOutcome::Done, automation::HandleFormKey(edit, c.vk, c.ctrl));
    EXPECT_EQ(c.after, grid.values);
    EXPECT_EQ(c.rowAfter, grid.row);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GridKeyTest,
    ::testing::Values(
        KeyCase{"delete", 'D', true, {"a", "b", "c", "[END]"}, 0, {"b", "c", "", "[END]"}, 0},
        KeyCase{
            "delete in the middle", 'D', true, {"a", "b", "c", "x"}, 1, {"a", "c", "", "[END]"}, 1},
        KeyCase{"delete on the end row",
                'D',
                true,
                {"a", "b", "c", "x"},
                3,
                {"a", "b", "", "[END]"},
                3},
        KeyCase{"insert", 'I', true, {"a", "b", "c", "[END]"}, 0, {"", "a", "b", "[END]"}, 0},
        KeyCase{"insert on the last data row",
                'I',
                true,
                {"a", "b", "c", "[END]"},
                2,
                {"a", "b", "", "[END]"},
                2},
        KeyCase{"insert on the end row",
                'I',
                true,
                {"a", "b", "c", "[END]"},
                3,
                {"a", "b", "c", ""},
                3},
        KeyCase{"new entry", 'N', true, {"a", "b", "c", "x"}, 2, {"", "", "", "[END]"}, 0},
        KeyCase{"enter", kEnter, false, {"a", "b", "c", "[END]"}, 1, {"a", "b", "c", "[END]"}, 2},
        KeyCase{"enter on the end row", kEnter, false, {"a", "[END]"}, 1, {"a", "[END]"}, 1}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name) ch = ch == ' ' ? '_' : ch;
        return name;
    });

TEST_F(FormEditingTest, OtherKeysAreLeftToTheGrid) {
    Grid({"a", "[END]"});
    for (const auto& [vk, ctrl] : std::vector<std::pair<int, bool>>{
             {'X', true}, {kEnter, true}, {'D', false}, {kLeft, false}, {0x26, true}}) {
        EXPECT_EQ(KeyOutcome::NotHandled, automation::HandleFormKey(edit, vk, ctrl)) << vk;
    }
    EXPECT_EQ((Strings{"a", "[END]"}), grid.values);
}

TEST_F(FormEditingTest, IsFormKeyNamesExactlyTheHandledKeys) {
    for (int vk = 1; vk < 256; ++vk) {
        for (bool ctrl : {false, true}) {
            Grid({"a", "b", "[END]"});
            EXPECT_EQ(automation::IsFormKey(vk, ctrl),
                      automation::HandleFormKey(edit, vk, ctrl) != KeyOutcome::NotHandled)
                << vk << " " << ctrl;
        }
    }
}

TEST_F(FormEditingTest, FindAndPasteAskTheWindow) {
    Grid({"a", "[END]"});
    lastFind = "old";
    EXPECT_EQ(KeyOutcome::ShowFindDialog, Ctrl('F'));
    EXPECT_EQ("", lastFind);
    EXPECT_EQ(KeyOutcome::ConfirmPaste, Ctrl('P'));
}

TEST_F(FormEditingTest, CtrlLeftAndRightWalkTheHistory) {
    Grid({"x", "y", "z", "[END]"}, 2);
    history = {"a\t\tb\t", "one\ttwo\tthree\tfour\tfive\t", "\t"};
    Ctrl(kLeft);
    EXPECT_EQ(0, pos);
    EXPECT_EQ((Strings{"a", "", "b", "[END]"}), grid.values);
    EXPECT_EQ(0, grid.row);
    Ctrl(kLeft);
    EXPECT_EQ(1, pos);  // fields beyond the data rows are dropped
    EXPECT_EQ((Strings{"one", "two", "three", "[END]"}), grid.values);
    Ctrl(kLeft);
    EXPECT_EQ((Strings{"", "", "", "[END]"}), grid.values);
    Ctrl(kLeft);  // the oldest entry stays
    EXPECT_EQ(2, pos);
    Ctrl(kRight);
    Ctrl(kRight);
    EXPECT_EQ(0, pos);
    grid.row = 2;
    Ctrl(kRight);  // past the newest entry: no entry, values cleared, row kept
    EXPECT_EQ(-1, pos);
    EXPECT_EQ((Strings{"", "", "", "[END]"}), grid.values);
    EXPECT_EQ(2, grid.row);
}

TEST_F(FormEditingTest, CtrlRightWithNoHistoryClears) {
    Grid({"a", "b", "x"}, 1);
    Ctrl(kRight);
    EXPECT_EQ((Strings{"", "", "[END]"}), grid.values);
    EXPECT_EQ(-1, pos);
}

struct SpreadCase {
    std::string text;
    int row;
    Strings after;
    int rowAfter;
};

class SpreadTest : public FormEditingTest, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(SpreadTest, CtrlASpreadsTheFindWords) {
    Grid({"a", "b", "c", "[END]"}, GetParam().row);
    lastFind = GetParam().text;
    Ctrl('A');
    EXPECT_EQ(GetParam().after, grid.values);
    EXPECT_EQ(GetParam().rowAfter, grid.row);
    EXPECT_EQ(GetParam().text, lastFind);
}

INSTANTIATE_TEST_SUITE_P(Words, SpreadTest,
                         ::testing::Values(SpreadCase{"x y", 0, {"x", "y", "c", "[END]"}, 2},
                                           SpreadCase{"x y z w v", 1, {"a", "x", "y", "v"}, 3},
                                           SpreadCase{"x  y", 0, {"x", "", "y", "[END]"}, 3},
                                           SpreadCase{
                                               "全角　語 b", 0, {"全角　語", "b", "c", "[END]"}, 2},
                                           SpreadCase{"", 1, {"a", "b", "c", "[END]"}, 1}));

struct PasteCase {
    std::string clipboard;
    int row;
    Strings after;
    int rowAfter;
};

class PasteTest : public FormEditingTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteTest, WritesLineAfterLine) {
    Grid({"a", "b", "c", "[END]"}, GetParam().row);
    automation::PasteLines(grid, GetParam().clipboard);
    EXPECT_EQ(GetParam().after, grid.values);
    EXPECT_EQ(GetParam().rowAfter, grid.row);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PasteTest,
    ::testing::Values(PasteCase{"1\r\n2\r\n3", 2, {"a", "b", "1", "3"}, 3},
                      PasteCase{"1\r\n2\r\n", 0, {"1", "2", "c", "[END]"}, 2},
                      PasteCase{"1\r\n\r\n3\r\n", 0, {"1", "", "3", "[END]"}, 3},
                      PasteCase{"one\ntwo", 0, {"one\ntwo", "b", "c", "[END]"}, 1},
                      PasteCase{"", 1, {"a", "b", "c", "[END]"}, 1}));

class FindTest : public FormEditingTest {
  protected:
    void SetUp() override {
        Grid({"", "", "", "[END]"});
        history = {"red\tapple\t", "green\tpear\t", "apple\tred wine\t", "blue\t", "ｱｲ\t"};
    }
};

TEST_F(FindTest, EveryWordAnywhereInAnyOrder) {
    EXPECT_TRUE(Find("apple red"));
    EXPECT_EQ(0, pos);
    EXPECT_EQ((Strings{"red", "apple", "", "[END]"}), grid.values);
    EXPECT_EQ("apple red", lastFind);
}

TEST_F(FindTest, PressingAgainFindsTheNextOlderMatchWithoutWrapping) {
    EXPECT_TRUE(Find("apple"));
    EXPECT_EQ(0, pos);
    EXPECT_TRUE(Find("apple"));
    EXPECT_EQ(2, pos);
    EXPECT_EQ((Strings{"apple", "red wine", "", "[END]"}), grid.values);
    EXPECT_FALSE(Find("apple"));
    EXPECT_EQ(2, pos);
    // a changed text starts again at the newest entry
    EXPECT_TRUE(Find("red"));
    EXPECT_EQ(0, pos);
}

TEST_F(FindTest, MatchesNothing) {
    const Strings texts = {"red  apple", " red", "purple", "RED"};
    for (const std::string& text : texts) {
        lastFind.clear();
        pos = -1;
        EXPECT_FALSE(Find(text)) << text;
        EXPECT_EQ(-1, pos) << text;
        EXPECT_EQ(text, lastFind);
    }
}

TEST_F(FindTest, AnEmptyTextDoesNothing) {
    lastFind = "red";
    pos = 1;
    EXPECT_TRUE(Find(""));
    EXPECT_EQ("red", lastFind);
    EXPECT_EQ(1, pos);
}

TEST_F(FindTest, UsesEveryOneOfManyWords) {
    history = {"a b c d e f g h i j k l m n o p q\t", "a b c d e f g h i j k l m n o p q r\t"};
    EXPECT_TRUE(Find("a b c d e f g h i j k l m n o p q r"));
    EXPECT_EQ(1, pos);
}

TEST_F(FindTest, DoubleByteCharactersMatchOnlyWhole) {
    // 0x83 0x41 is one character; "A" inside it is no match
    history = {"\x83\x41\t", "xA\t"};
    EXPECT_TRUE(Find("A"));
    EXPECT_EQ(1, pos);
}

}  // namespace
