// Replacing a file: the target ends up with the new content, its access mode and owner, and
// nothing is left beside it; links are written through; a failed or abandoned replacement leaves
// the target as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "ReplaceFile.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

class ReplaceFileTest : public ::testing::Test {
  protected:
    mode_t Mode(const std::string& name) const {
        struct stat info {};
        lstat(folder_.Path(name).c_str(), &info);
        return info.st_mode;
    }
    // Replaces the file at path with bytes; the errno of the first step that failed, or 0.
    static int Replace(const std::string& path, const std::string& bytes) {
        fileio::FileReplacement replacement(path);
        if (replacement.Error() != 0) return replacement.Error();
        std::fwrite(bytes.data(), 1, bytes.size(), replacement.File());
        return replacement.Commit();
    }

    test_support::TempFolder folder_;
};

TEST_F(ReplaceFileTest, NewContentTakesTheTargetsPlace) {
    for (const bool targetExists : {false, true}) {
        SCOPED_TRACE(targetExists);
        if (targetExists) folder_.Write("target", "old");
        EXPECT_EQ(0, Replace(folder_.Path("target"), "new\r\n"));
        EXPECT_EQ("new\r\n", folder_.Read("target"));
        EXPECT_EQ("target|", folder_.Names());
    }
}

TEST_F(ReplaceFileTest, AnAbandonedReplacementLeavesNothingBehind) {
    folder_.Write("target", "old");
    {
        fileio::FileReplacement replacement(folder_.Path("target"));
        ASSERT_EQ(0, replacement.Error());
        std::fputs("half", replacement.File());
        const std::string names = folder_.Names();
        EXPECT_EQ(2, std::count(names.begin(), names.end(), '|')) << names;
    }
    EXPECT_EQ("old", folder_.Read("target"));
    EXPECT_EQ("target|", folder_.Names());
}

TEST_F(ReplaceFileTest, WhatMayNotBeReplacedIsRefusedBeforeAnythingIsWritten) {
    folder_.Write("target", "old");
    fs::create_directory(folder_.Path("folder"));
    folder_.Write("readonly", "kept");
    chmod(folder_.Path("readonly").c_str(), 0444);
    const struct {
        std::string path;
        int error;
    } cases[] = {
        {folder_.Path("folder"), EISDIR},
        {folder_.Path("readonly"), EACCES},
        {folder_.Path("missing/target"), ENOENT},
        {"/dev/null", EACCES},  // a device is never replaced by a plain file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.error, Replace(c.path, "new"));
    }
    EXPECT_TRUE(fs::is_directory(folder_.Path("folder")));
    EXPECT_EQ("kept", folder_.Read("readonly"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ("folder|readonly|target|", folder_.Names());
}

TEST_F(ReplaceFileTest, ReadOnlyMeansNobodyOrNotThisProcessMayWrite) {
    fs::create_directory(folder_.Path("folder"));
    const struct {
        mode_t mode;
        bool readOnly;
    } cases[] = {{0644, false}, {0600, false}, {0200, false},
                 {0444, true},  {0400, true},  {0000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        folder_.Write("file", "x");
        chmod(folder_.Path("file").c_str(), c.mode);
        EXPECT_EQ(c.readOnly, fileio::IsReadOnly(folder_.Path("file")));
    }
    EXPECT_FALSE(fileio::IsReadOnly(folder_.Path("folder")));
    EXPECT_FALSE(fileio::IsReadOnly(folder_.Path("missing")));
}

TEST_F(ReplaceFileTest, TheTargetKeepsItsAccessMode) {
    for (const mode_t mode : {0600, 0640, 0604, 0755, 0200}) {
        SCOPED_TRACE(mode);
        folder_.Write("target", "old");
        chmod(folder_.Path("target").c_str(), mode);
        EXPECT_EQ(0, Replace(folder_.Path("target"), "new"));
        EXPECT_EQ("new", folder_.Read("target"));
        EXPECT_EQ(mode, Mode("target") & 07777);
    }
}

TEST_F(ReplaceFileTest, ANewFileGetsTheDefaultMode) {
    const mode_t mask = umask(022);
    EXPECT_EQ(0, Replace(folder_.Path("target"), "new"));
    umask(mask);
    EXPECT_EQ(0644u, Mode("target") & 07777);
}

TEST_F(ReplaceFileTest, ACopyTakesItsSourcesMode) {
    folder_.Write("source", "src");
    chmod(folder_.Path("source").c_str(), 0640);
    for (const bool targetExists : {false, true}) {
        SCOPED_TRACE(targetExists);
        if (targetExists) folder_.Write("target", "old");
        fileio::FileReplacement replacement(folder_.Path("target"));
        ASSERT_EQ(0, replacement.Error());
        replacement.TakeModeFrom(folder_.Path("source"));
        EXPECT_EQ(0, replacement.Commit());
        EXPECT_EQ(0640u, Mode("target") & 07777);
    }
}

TEST_F(ReplaceFileTest, TheTargetKeepsItsOwnerWhereTheSystemAllows) {
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file to another user";
    folder_.Write("target", "old");
    ASSERT_EQ(0, chown(folder_.Path("target").c_str(), 4321, 8765));
    EXPECT_EQ(0, Replace(folder_.Path("target"), "new"));
    struct stat info {};
    stat(folder_.Path("target").c_str(), &info);
    EXPECT_EQ(4321u, info.st_uid);
    EXPECT_EQ(8765u, info.st_gid);
}

// The link stays a link; the file it leads to gets the content (and keeps its mode).
TEST_F(ReplaceFileTest, ALinkIsWrittenThrough) {
    fs::create_directory(folder_.Path("real"));
    const struct {
        const char* link;
        std::string pointsTo;
        const char* file;  // what gets the content
    } cases[] = {
        {"relative", "real/file", "real/file"},
        {"absolute", folder_.Path("real/file"), "real/file"},
        {"chain", "relative", "real/file"},
        {"dangling", "real/new", "real/new"},  // the file is made where the link leads
    };
    folder_.Write("real/file", "old");
    chmod(folder_.Path("real/file").c_str(), 0600);
    fs::create_symlink("real/file", folder_.Path("relative"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        if (!fs::is_symlink(folder_.Path(c.link)))
            fs::create_symlink(c.pointsTo, folder_.Path(c.link));
        EXPECT_EQ(0, Replace(folder_.Path(c.link), std::string("via ") + c.link));
        EXPECT_TRUE(fs::is_symlink(folder_.Path(c.link)));
        EXPECT_EQ(std::string("via ") + c.link, folder_.Read(c.file));
    }
    EXPECT_EQ(0600u, Mode("real/file") & 07777);
    EXPECT_EQ("file|new|", folder_.Names("real"));
}

TEST_F(ReplaceFileTest, ALinkLoopIsReported) {
    fs::create_symlink("b", folder_.Path("a"));
    fs::create_symlink("a", folder_.Path("b"));
    EXPECT_EQ(ELOOP, Replace(folder_.Path("a"), "new"));
    EXPECT_EQ("a|b|", folder_.Names());
}

// The new file's own name is short, so a target whose name is as long as the system allows can
// still be replaced.
TEST_F(ReplaceFileTest, ATargetNameOfTheLongestLengthIsReplaced) {
    for (const std::size_t length : {250u, 251u, 255u}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'n');
        folder_.Write(name, "old");
        EXPECT_EQ(0, Replace(folder_.Path(name), "new"));
        EXPECT_EQ("new", folder_.Read(name));
        fs::remove(folder_.Path(name));
    }
    EXPECT_EQ("", folder_.Names());
}

// Files left over by earlier runs, with the names a replacement could have used, stay as they
// are; the new file is made under a name nobody could know beforehand.
TEST_F(ReplaceFileTest, LeftoverFilesAreNeverReused) {
    folder_.Write("target", "old");
    const std::string leftovers[] = {"target.~tmp", "target.~new", "~0000000000.tmp",
                                     "~aaaaaaaaaa.tmp"};
    for (const std::string& name : leftovers) folder_.Write(name, "leftover");
    fs::create_symlink("target", folder_.Path("~bbbbbbbbbb.tmp"));
    for (int round = 0; round < 20; ++round) EXPECT_EQ(0, Replace(folder_.Path("target"), "new"));
    EXPECT_EQ("new", folder_.Read("target"));
    for (const std::string& name : leftovers) EXPECT_EQ("leftover", folder_.Read(name)) << name;
    EXPECT_EQ("target|target.~new|target.~tmp|~0000000000.tmp|~aaaaaaaaaa.tmp|~bbbbbbbbbb.tmp|",
              folder_.Names());
}

}  // namespace
