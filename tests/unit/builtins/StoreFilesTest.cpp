// strings-load and strings-save: the file format byte for byte, the modes, the error texts and
// the old file surviving a failed rewrite.
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>

#include "CoreFixture.h"
#include "FileSizeLimit.h"
#include "ReadFile.h"
#include "TempFolder.h"

namespace core_test {
namespace {

namespace fs = std::filesystem;

class StoreFileTest : public ::testing::Test {
  protected:
    // A script text naming a file of the folder.
    std::string Quoted(const std::string& name) const { return "\"" + folder_.Path(name) + "\""; }

    std::string Run(const std::string& script) { return fixture_.Run(script); }

    test_support::TempFolder folder_;
    CoreFixture fixture_;
};

struct LoadCase {
    const char* bytes;
    std::size_t size;
    const char* lines;  // the lines read, each followed by "|"
};

class LoadFormatTest : public StoreFileTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadFormatTest, SplitsLinesAsTheFileFormatSays) {
    const LoadCase& c = GetParam();
    folder_.Write("in.txt", std::string(c.bytes, c.size));
    const std::string script = "(setq n (strings-load " + Quoted("in.txt") +
                               " 0)) (setq s \"\") (dotimes (i n) (setq s (concat s "
                               "(strings-get-string 0 (+ i 1)) \"|\"))) s";
    EXPECT_EQ(Run(script), "\"" + std::string(c.lines) + "\" ");
}

#define BYTES(text) text, sizeof(text) - 1
INSTANTIATE_TEST_SUITE_P(StoreFiles, LoadFormatTest,
                         ::testing::Values(LoadCase{BYTES("a\r\nb\r\n"), "a|b|"},
                                           LoadCase{BYTES("a\r\nb"), "a|b|"},
                                           LoadCase{BYTES("a\rb\r"), "a|b|"},
                                           LoadCase{BYTES("a\nb\n"), "a\nb\n|"},
                                           LoadCase{BYTES("a\r\n\r\nb"), "a||b|"},
                                           LoadCase{BYTES(""), ""}, LoadCase{BYTES("\r\n"), "|"},
                                           LoadCase{BYTES("a\x1a"
                                                          "b\r\nc"),
                                                    "a|"},
                                           LoadCase{BYTES("あ\r\n表\r\n"), "あ|表|"}));

TEST_F(StoreFileTest, LoadReplacesTheStoreAndCountsItsLines) {
    folder_.Write("in.txt", "x\r\ny\r\n");
    EXPECT_EQ(Run("(strings-add \"old\" 3) (list (strings-load " + Quoted("in.txt") +
                  " 3) (strings-get-string 3 1))"),
              "(2 \"x\" )  ");
}

TEST_F(StoreFileTest, LoadOfAMissingFileGivesNilAndKeepsTheStore) {
    EXPECT_EQ(Run("(strings-add \"old\" 0) (list (strings-load " + Quoted("missing.txt") +
                  " 0) (strings-count 0))"),
              "(nil 1 )  ");
    EXPECT_EQ(Run("(strings-load " + Quoted("") + " 0)"), "nil ");
    EXPECT_EQ(Run("(strings-load " + Quoted("in.txt") + " 8)"),
              "line  1：( strings-load ) strings 番号が不正です：8");
}

TEST_F(StoreFileTest, SaveWritesEveryLineWithCrLfAndRoundTrips) {
    const std::string lines =
        "(strings-add \"a\" 0) (strings-add \"\" 0) "
        "(strings-add (concat \"あ\" (code-char 10) \"表\") 0) ";
    EXPECT_EQ(Run(lines + "(strings-save " + Quoted("out.txt") + " 0)"), "t ");
    EXPECT_EQ(folder_.Read("out.txt"), "a\r\n\r\nあ\n表\r\n");
    EXPECT_EQ(Run(lines + "(strings-save " + Quoted("out.txt") + " 0 \"W\") (strings-load " +
                  Quoted("out.txt") +
                  " 1) (list (strings-count 1) (equal (strings-get-string 1 3) "
                  "(strings-get-string 0 3)))"),
              "(3 t )  ");
    EXPECT_EQ(folder_.Names(), "out.txt|");
}

TEST_F(StoreFileTest, TheTemporaryFileTouchesNoFileOfTheUser) {
    folder_.Write("out.txt.~new", "mine");
    folder_.Write("~aaaaaaaaaa.tmp", "mine too");
    EXPECT_EQ(Run("(strings-add \"a\" 0) (strings-save " + Quoted("out.txt") + " 0)"), "t ");
    EXPECT_EQ(folder_.Read("out.txt"), "a\r\n");
    EXPECT_EQ(folder_.Read("out.txt.~new"), "mine");
    EXPECT_EQ(folder_.Read("~aaaaaaaaaa.tmp"), "mine too");
    EXPECT_EQ(folder_.Names(), "out.txt|out.txt.~new|~aaaaaaaaaa.tmp|");
    EXPECT_EQ(Run("(strings-save \"\" 0)"), "不正なﾌｧｲﾙ名です");
}

// A file nobody may write is refused in both modes, as a read-only file is on Windows (even
// for the superuser).
TEST_F(StoreFileTest, AReadOnlyFileIsNeitherRewrittenNorAppendedTo) {
    folder_.Write("out.txt", "old\r\n");
    fs::permissions(folder_.Path("out.txt"), fs::perms::owner_read | fs::perms::group_read);
    for (const char* mode : {"\"w\"", "\"a\""}) {
        EXPECT_EQ(
            Run("(strings-add \"x\" 0) (strings-save " + Quoted("out.txt") + " 0 " + mode + ")"),
            "ﾌｧｲﾙへのｱｸｾｽが拒否されました")
            << mode;
        EXPECT_EQ(folder_.Read("out.txt"), "old\r\n");
    }
    EXPECT_EQ(folder_.Names(), "out.txt|");
}

TEST_F(StoreFileTest, SaveOfAnEmptyStoreLeavesAnEmptyFile) {
    folder_.Write("out.txt", "old\r\n");
    EXPECT_EQ(Run("(strings-save " + Quoted("out.txt") + " 0 nil)"), "t ");
    EXPECT_EQ(folder_.Read("out.txt"), "");
}

TEST_F(StoreFileTest, AppendModeAddsAfterTheExistingBytes) {
    folder_.Write("out.txt", "old\x1a");
    EXPECT_EQ(Run("(strings-add \"new\" 0) (strings-save " + Quoted("out.txt") + " 0 \"A\")"),
              "t ");
    EXPECT_EQ(folder_.Read("out.txt"), "old\x1anew\r\n");
    EXPECT_EQ(Run("(strings-add \"x\" 0) (strings-save " + Quoted("none.txt") + " 0 \"a\")"),
              "ﾌｧｲﾙが見つかりません");
    EXPECT_FALSE(fs::exists(folder_.Path("none.txt")));
}

TEST_F(StoreFileTest, AnUnknownModeWritesNothing) {
    folder_.Write("out.txt", "old\r\n");
    EXPECT_EQ(Run("(strings-add \"x\" 0) (strings-save " + Quoted("out.txt") + " 0 \"X\")"),
              "line  1：( strings-save ) アクセスモード指定が不正です：x");
    EXPECT_EQ(folder_.Read("out.txt"), "old\r\n");
    EXPECT_EQ(Run("(strings-save " + Quoted("out.txt") + " 0 1)"),
              "line  1：( strings-save ) 引数の属性が不正です：1 ");
}

TEST_F(StoreFileTest, IoFailuresReportThePlatformTexts) {
    fs::create_directory(folder_.Path("folder"));
    EXPECT_EQ(Run("(strings-save " + Quoted("no/such/out.txt") + " 0)"), "不正なﾌｧｲﾙ名です");
    EXPECT_EQ(Run("(strings-save " + Quoted("no/out.txt") + " 0 \"a\")"), "不正なﾌｧｲﾙ名です");
    EXPECT_EQ(Run("(strings-save " + Quoted("folder") + " 0)"), "ﾌｧｲﾙへのｱｸｾｽが拒否されました");
    EXPECT_EQ(Run("(strings-save " + Quoted("folder") + " 0 \"a\")"),
              "ﾌｧｲﾙへのｱｸｾｽが拒否されました");
    EXPECT_TRUE(fs::is_directory(folder_.Path("folder")));
    EXPECT_EQ(Run("(strings-load " + Quoted("folder") + " 0)"), "nil ");
}

TEST_F(StoreFileTest, AppendingToAFullDiskReportsIt) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    EXPECT_EQ(Run("(strings-add \"x\" 0) (strings-save \"/dev/full\" 0 \"a\")"),
              "ﾃﾞｨｽｸがいっぱいです");
}

TEST_F(StoreFileTest, AFailedRewriteKeepsTheOldFile) {
    folder_.Write("out.txt", "old line\r\n");
    const std::string script =
        "(dotimes (i 200) (strings-add \"a long line of text\" 0)) "
        "(strings-save " +
        Quoted("out.txt") + " 0)";
    std::string report;
    {
        const test_support::FileSizeLimit limit(1000);
        report = Run(script);
    }
    EXPECT_EQ(report, "ﾃﾞｨｽｸがいっぱいです");
    EXPECT_EQ(folder_.Read("out.txt"), "old line\r\n");
    EXPECT_EQ(folder_.Names(), "out.txt|");
}

// No torn piece of a line stays at the end, however far the write got.
TEST_F(StoreFileTest, AFailedAppendLeavesTheFileAsItWas) {
    for (const rlim_t room : {5, 6, 1000}) {
        SCOPED_TRACE(room);
        folder_.Write("out.txt", "old\r\n");
        const std::string script =
            "(strings-clear 0) (dotimes (i 200) (strings-add \"a long line of text\" 0)) "
            "(strings-save " +
            Quoted("out.txt") + " 0 \"a\")";
        std::string report;
        {
            const test_support::FileSizeLimit limit(room);
            report = Run(script);
        }
        EXPECT_EQ(report, "ﾃﾞｨｽｸがいっぱいです");
        EXPECT_EQ(folder_.Read("out.txt"), "old\r\n");
    }
}

// strings-load refuses what is not a regular file (a pipe with no writer would block, a device
// never end) and a file above the largest size, naming itself.
TEST_F(StoreFileTest, LoadRefusesPipesDevicesAndTooLargeFiles) {
    const std::string notRegular = "line  1：( strings-load ) 通常のファイルではありません：";
    const std::string tooLarge =
        "line  1：( strings-load ) ファイルが大きすぎます (最大 67108864 バイト)：";
    const struct {
        std::string path, report;
    } cases[] = {
        {folder_.Fifo("pipe"), notRegular + folder_.Path("pipe")},
        {"/dev/zero", notRegular + "/dev/zero"},
        {folder_.Sparse("large.txt", fileio::kMaxFileBytes + 1),
         tooLarge + folder_.Path("large.txt")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run("(strings-load \"" + c.path + "\" 0)"), c.report);
    }
}

}  // namespace
}  // namespace core_test
