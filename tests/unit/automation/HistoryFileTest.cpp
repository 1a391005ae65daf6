// The history file's lines, the permanent file's merge, and both files on disk.
#include <gtest/gtest.h>

#include "HistoryFile.h"
#include "LispError.h"
#include "LispRun.h"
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
        LinesCase{"empty_current_skips_empty_lines", "", {"a\t", "", "b\t", ""}, 5, {"a\t", "b\t"}},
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

// A permanent file of many lines, half of them already in the history and each twice: the
// merge keeps the order of first appearance (short lines too, whose text sits in the string).
TEST(MergePermanentLinesTest, ALargeFileKeepsTheOrderOfFirstAppearance) {
    constexpr int kLines = 80000;
    Strings history;
    Strings permanent;
    Strings expected;
    for (int i = 0; i < kLines; ++i) {
        const std::string line = std::to_string(i) + (i % 3 == 0 ? std::string(40, 'x') : "\t");
        if (i % 2 == 0) history.push_back(line);
        permanent.push_back(line);
        permanent.push_back(line);
    }
    expected = history;
    for (int i = 1; i < kLines; i += 2) expected.push_back(permanent[2 * i]);
    automation::MergePermanentLines(history, permanent);
    EXPECT_EQ(expected, history);
}

class HistoryFilesTest : public ::testing::Test {
  protected:
    Strings Load(const std::string& history, const std::string& permanent) {
        Strings list = {"stale"};
        automation::LoadHistory(
            list, {history, permanent},
            [this](const std::string& text) { messages.push_back(text); },
            lisp::FileReader{"3", "open-form"});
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
    EXPECT_EQ(
        (Strings{"Err:パーマネントファイル " + missing + " が存在しません。処理は続行します"}),
        messages);
}

// Neither file may be a pipe or a device (the read would block or never end) or be larger
// than a file may be; either is reported as the form's error, whichever of the two it is.
TEST_F(HistoryFilesTest, RefusedFilesAreReportedByTheForm) {
    const std::string fifo = folder.Fifo("pipe");
    const std::string large = folder.Sparse("large.txt", fileio::kMaxFileBytes + 1);
    folder.Write("p.txt", "fixed\t\r\n");
    const std::string notRegular = "line 3：( open-form ) 通常のファイルではありません：";
    const std::string tooLarge =
        "line 3：( open-form ) ファイルが大きすぎます (最大 67108864 バイト)：";
    const struct {
        std::string history, permanent, report;
    } cases[] = {
        {fifo, "", notRegular + fifo},
        {"", fifo, notRegular + fifo},
        {"/dev/zero", folder.Path("p.txt"), notRegular + "/dev/zero"},
        {large, "", tooLarge + large},
        {"", large, tooLarge + large},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(test_support::ReportOf([&] { Load(c.history, c.permanent); }), c.report);
    }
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
