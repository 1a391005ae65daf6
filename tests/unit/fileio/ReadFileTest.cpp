// Reading a whole file: only a regular file, never waiting on a pipe, at most the largest size;
// appending whole or not at all; the new files of unfinished replacements removed on request.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "AppendFile.h"
#include "FileSizeLimit.h"
#include "ReadFile.h"
#include "ReplaceFile.h"
#include "TempFolder.h"

namespace {

using fileio::ReadOutcome;

TEST(ReadFileTest, ReadsRegularFilesAndRefusesEverythingElse) {
    const test_support::TempFolder folder;
    folder.Write("a.txt", std::string("one\r\ntwo\0\x1a", 10));
    folder.Write("empty.txt", "");
    std::filesystem::create_directory(folder.Path("dir"));
    const struct {
        const char* what;
        std::string path;
        ReadOutcome outcome;
        int error;
        std::string bytes;
    } cases[] = {
        {"regular", folder.Path("a.txt"), ReadOutcome::kRead, 0,
         std::string("one\r\ntwo\0\x1a", 10)},
        {"empty", folder.Path("empty.txt"), ReadOutcome::kRead, 0, ""},
        {"largest size", folder.Sparse("max.txt", fileio::kMaxFileBytes), ReadOutcome::kRead, 0,
         std::string(fileio::kMaxFileBytes, '\0')},
        {"one byte more", folder.Sparse("over.txt", fileio::kMaxFileBytes + 1),
         ReadOutcome::kTooLarge, 0, ""},
        {"pipe without a writer", folder.Fifo("pipe"), ReadOutcome::kNotRegular, 0, ""},
        {"device", "/dev/zero", ReadOutcome::kNotRegular, 0, ""},
        {"missing", folder.Path("none.txt"), ReadOutcome::kMissing, ENOENT, ""},
        {"directory", folder.Path("dir"), ReadOutcome::kFailed, EISDIR, ""},
        {"missing folder", folder.Path("no/a.txt"), ReadOutcome::kMissing, ENOENT, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = "stale";
        const fileio::ReadResult result = fileio::ReadRegularFile(c.path, bytes);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.error, c.error);
        EXPECT_TRUE(bytes == c.bytes);
    }
}

TEST(AppendFileTest, AppendsWholeOrNotAtAll) {
    const test_support::TempFolder folder;
    folder.Write("a.txt", "old\r\n");
    EXPECT_EQ(fileio::AppendToFile(folder.Path("a.txt"), "new\r\n"), 0);
    EXPECT_EQ(folder.Read("a.txt"), "old\r\nnew\r\n");
    {
        const test_support::FileSizeLimit limit(12);
        EXPECT_EQ(fileio::AppendToFile(folder.Path("a.txt"), std::string(100000, 'x')), EFBIG);
    }
    EXPECT_EQ(folder.Read("a.txt"), "old\r\nnew\r\n");
    EXPECT_EQ(fileio::AppendToFile(folder.Path("none.txt"), "x"), ENOENT);
    EXPECT_EQ(folder.Names(), "a.txt|");
}

TEST(UnfinishedFilesTest, OnlyTheNewFilesOfUnfinishedReplacementsAreRemoved) {
    const test_support::TempFolder folder;
    folder.Write("a.txt", "old");
    folder.Write("b.txt", "old");
    fileio::FileReplacement unfinished(folder.Path("a.txt"));
    std::fputs("new", unfinished.File());
    {
        fileio::FileReplacement done(folder.Path("b.txt"));
        std::fputs("new", done.File());
        ASSERT_EQ(done.Commit(), 0);
    }
    ASSERT_NE(folder.Names(), "a.txt|b.txt|");  // the unfinished new file is there
    fileio::RemoveUnfinishedFiles();
    EXPECT_EQ(folder.Names(), "a.txt|b.txt|");
    EXPECT_EQ(folder.Read("a.txt"), "old");
    EXPECT_EQ(folder.Read("b.txt"), "new");
}

}  // namespace
