// The history file's lines, the permanent file's merge, and both files on disk.
#include <gtest/gtest.h>

#include "HistoryFile.h"
#include "LispError.h"
#include "TempFolder.h"

namespace automation_test {
namespace {

using Strings = std::vector<std::string>;

struct LinesCase {
    const char* name;
    std::string current;
    Strings history;
    int count;
    Strings lines;
};

class HistoryFileLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(HistoryFileLinesTest, CurrentEntryFirstThenEarlierOnes) {
    const LinesCase& c = GetParam();
    EXPECT_EQ(c.lines, automation::HistoryFileLines(c.current, c.history, c.count));
}

const Strings kTen = {"0\t", "1\t", "2\t", "3\t", "4\t", "5\t", "6\t", "7\t", "8\t", "9\t"};

INSTANTIATE_TEST_SUITE_P(
    Lines, HistoryFileLinesTest,
    ::testing::Values(
        LinesCase{"count_2_keeps_three_earlier", "new\t", kTen, 2, {"new\t", "0\t", "1\t", "2\t"}},
        LinesCase{"older_copies_of_the_current_dropped",
                  "b\t",
                  {"a\t", "b\t", "c\t", "b\t", "d\t"},
                  2,
                  {"b\t", "a\t", "c\t", "d\t"}},
        LinesCase{"empty_current_skips_empty_lines",
                  "",
                  {"a\t", "", "b\t", ""},
                  5,
                  {"a\t", "b\t"}},
        LinesCase{"count_0_keeps_one", "x\t", kTen, 0, {"x\t", "0\t"}},
        LinesCase{"negative_count_keeps_none", "x\t", kTen, -1, {"x\t"}},
        LinesCase{"no_history", "x\t", {}, 255, {"x\t"}},
        LinesCase{"nothing_at_all", "", {}, 255, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MergePermanentLinesTest, AddsOnlyLinesNotYetPresent) {
    Strings history = {"a\t", "b\t", "a\t"};
    automation::MergePermanentLines(history, {"b\t", "c\t", "c\t", "A\t", "a\t"});
    EXPECT_EQ((Strings{"a\t", "b\t", "a\t", "c\t", "A\t"}), history);
}

class HistoryFilesTest : public ::testing::Test {
  protected:
    Strings Load(const std::string& history, const std::string& permanent) {
        Strings list = {"stale"};
        automation::LoadHistory(list, {history, permanent},
                                [this](const std::string& text) { messages.push_back(text); });
        return list;
    }

    test_support::TempFolder folder;
    Strings messages;
};

TEST_F(HistoryFilesTest, ReadsLinesByTheTextFileRules) {
    const std::vector<std::pair<std::string, Strings>> cases = {
        {"a\tb\t\r\nc\t\r\n", {"a\tb\t", "c\t"}},
        {"one\r\n\r\ntwo", {"one", "", "two"}},
        {"x\r\n\x1Ajunk\r\n", {"x"}},
        {"\x83\x65\x83\x58\x83\x67\t\x95\x5C\t\r\n", {"\x83\x65\x83\x58\x83\x67\t\x95\x5C\t"}},
        {"lone\nfeed\r\n", {"lone\nfeed"}},
        {"", {}},
    };
    for (const auto& [bytes, lines] : cases) {
        folder.Write("h.txt", bytes);
        EXPECT_EQ(lines, Load(folder.Path("h.txt"), "")) << bytes;
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(HistoryFilesTest, MergesThePermanentFileAfterTheHistory) {
    folder.Write("h.txt", "a\t\r\nb\t\r\na\t\r\n");
    folder.Write("p.txt", "b\t\r\nfixed\t\r\n");
    EXPECT_EQ((Strings{"a\t", "b\t", "a\t", "fixed\t"}),
              Load(folder.Path("h.txt"), folder.Path("p.txt")));
}

TEST_F(HistoryFilesTest, MissingFilesAreShownAndSkipped) {
    folder.Write("p.txt", "fixed\t\r\n");
    const std::string missing = folder.Path("none.txt");
    EXPECT_EQ((Strings{"fixed\t"}), Load(missing, folder.Path("p.txt")));
    EXPECT_EQ((Strings{"Err:ヒストリファイル " + missing + " が存在しません。処理は続行します"}),
              messages);
    messages.clear();
    EXPECT_EQ(Strings{}, Load("", missing));
    EXPECT_EQ((Strings{"Err:パーマネントファイル " + missing + " が存在しません。処理は続行します"}),
              messages);
}

TEST_F(HistoryFilesTest, WritesCrLfLinesThroughANewFile) {
    folder.Write("h.txt", "old\r\n");
    automation::WriteHistoryFile(folder.Path("h.txt"), {"a\t\tb\t", "表\t"});
    EXPECT_EQ("a\t\tb\t\r\n\x95\x5C\t\r\n", folder.Read("h.txt"));
    EXPECT_EQ("h.txt|", folder.Names());
    automation::WriteHistoryFile(folder.Path("h.txt"), {});
    EXPECT_EQ("", folder.Read("h.txt"));
}

TEST_F(HistoryFilesTest, AFailedWriteRaisesAndKeepsNothingBehind) {
    std::filesystem::create_directory(folder.Path("dir"));
    EXPECT_THROW(automation::WriteHistoryFile(folder.Path("dir"), {"a\t"}), lisp::LispError);
    EXPECT_THROW(automation::WriteHistoryFile(folder.Path("no/such/h.txt"), {"a\t"}),
                 lisp::LispError);
    EXPECT_EQ("dir|", folder.Names());
}

}  // namespace
}  // namespace automation_test
