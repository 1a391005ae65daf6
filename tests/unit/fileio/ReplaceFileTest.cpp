// Replacing a file: the target ends up with the new content, its access mode and owner, and
// nothing is left beside it; links are written through; a failed or abandoned replacement leaves
// the target as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "ReplaceFile.h"

namespace {

namespace fs = std::filesystem;

class ReplaceFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) / "fileio_test";
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    mode_t Mode(const std::string& name) const {
        struct stat info {};
        lstat(Path(name).c_str(), &info);
        return info.st_mode;
    }
    // The names in the folder (or one inside it), sorted, each followed by "|".
    std::string Names(const std::string& folder = "") const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_ / folder)) {
            names.insert(entry.path().filename().string());
        }
        std::string joined;
        for (const std::string& name : names) joined += name + "|";
        return joined;
    }

    // Replaces the file at path with bytes; the errno of the first step that failed, or 0.
    static int Replace(const std::string& path, const std::string& bytes) {
        fileio::FileReplacement replacement(path);
        if (replacement.Error() != 0) return replacement.Error();
        std::fwrite(bytes.data(), 1, bytes.size(), replacement.File());
        return replacement.Commit();
    }

    fs::path dir_;
};

TEST_F(ReplaceFileTest, NewContentTakesTheTargetsPlace) {
    for (const bool targetExists : {false, true}) {
        SCOPED_TRACE(targetExists);
        if (targetExists) Write("target", "old");
        EXPECT_EQ(0, Replace(Path("target"), "new\r\n"));
        EXPECT_EQ("new\r\n", Read("target"));
        EXPECT_EQ("target|", Names());
    }
}

TEST_F(ReplaceFileTest, AnAbandonedReplacementLeavesNothingBehind) {
    Write("target", "old");
    {
        fileio::FileReplacement replacement(Path("target"));
        ASSERT_EQ(0, replacement.Error());
        std::fputs("half", replacement.File());
        EXPECT_EQ(2u, std::distance(fs::directory_iterator(dir_), {}));
    }
    EXPECT_EQ("old", Read("target"));
    EXPECT_EQ("target|", Names());
}

TEST_F(ReplaceFileTest, WhatMayNotBeReplacedIsRefusedBeforeAnythingIsWritten) {
    Write("target", "old");
    fs::create_directory(Path("folder"));
    Write("readonly", "kept");
    chmod(Path("readonly").c_str(), 0444);
    const struct {
        std::string path;
        int error;
    } cases[] = {
        {Path("folder"), EISDIR},
        {Path("readonly"), EACCES},
        {Path("missing/target"), ENOENT},
        {"/dev/null", EACCES},  // a device is never replaced by a plain file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.error, Replace(c.path, "new"));
    }
    EXPECT_TRUE(fs::is_directory(Path("folder")));
    EXPECT_EQ("kept", Read("readonly"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ("folder|readonly|target|", Names());
}

TEST_F(ReplaceFileTest, ReadOnlyMeansNobodyOrNotThisProcessMayWrite) {
    fs::create_directory(Path("folder"));
    const struct {
        mode_t mode;
        bool readOnly;
    } cases[] = {{0644, false}, {0600, false}, {0200, false},
                 {0444, true},  {0400, true},  {0000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Write("file", "x");
        chmod(Path("file").c_str(), c.mode);
        EXPECT_EQ(c.readOnly, fileio::IsReadOnly(Path("file")));
    }
    EXPECT_FALSE(fileio::IsReadOnly(Path("folder")));
    EXPECT_FALSE(fileio::IsReadOnly(Path("missing")));
}

TEST_F(ReplaceFileTest, TheTargetKeepsItsAccessMode) {
    for (const mode_t mode : {0600, 0640, 0604, 0755, 0200}) {
        SCOPED_TRACE(mode);
        Write("target", "old");
        chmod(Path("target").c_str(), mode);
        EXPECT_EQ(0, Replace(Path("target"), "new"));
        EXPECT_EQ("new", Read("target"));
        EXPECT_EQ(mode, Mode("target") & 07777);
    }
}

TEST_F(ReplaceFileTest, ANewFileGetsTheDefaultMode) {
    const mode_t mask = umask(022);
    EXPECT_EQ(0, Replace(Path("target"), "new"));
    umask(mask);
    EXPECT_EQ(0644u, Mode("target") & 07777);
}

TEST_F(ReplaceFileTest, ACopyTakesItsSourcesMode) {
    Write("source", "src");
    chmod(Path("source").c_str(), 0640);
    for (const bool targetExists : {false, true}) {
        SCOPED_TRACE(targetExists);
        if (targetExists) Write("target", "old");
        fileio::FileReplacement replacement(Path("target"));
        ASSERT_EQ(0, replacement.Error());
        replacement.TakeModeFrom(Path("source"));
        EXPECT_EQ(0, replacement.Commit());
        EXPECT_EQ(0640u, Mode("target") & 07777);
    }
}

TEST_F(ReplaceFileTest, TheTargetKeepsItsOwnerWhereTheSystemAllows) {
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file to another user";
    Write("target", "old");
    ASSERT_EQ(0, chown(Path("target").c_str(), 4321, 8765));
    EXPECT_EQ(0, Replace(Path("target"), "new"));
    struct stat info {};
    stat(Path("target").c_str(), &info);
    EXPECT_EQ(4321u, info.st_uid);
    EXPECT_EQ(8765u, info.st_gid);
}

// The link stays a link; the file it leads to gets the content (and keeps its mode).
TEST_F(ReplaceFileTest, ALinkIsWrittenThrough) {
    fs::create_directory(Path("real"));
    const struct {
        const char* link;
        std::string pointsTo;
        const char* file;  // what gets the content
    } cases[] = {
        {"relative", "real/file", "real/file"},
        {"absolute", Path("real/file"), "real/file"},
        {"chain", "relative", "real/file"},
        {"dangling", "real/new", "real/new"},  // the file is made where the link leads
    };
    Write("real/file", "old");
    chmod(Path("real/file").c_str(), 0600);
    fs::create_symlink("real/file", Path("relative"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        if (!fs::is_symlink(Path(c.link))) fs::create_symlink(c.pointsTo, Path(c.link));
        EXPECT_EQ(0, Replace(Path(c.link), std::string("via ") + c.link));
        EXPECT_TRUE(fs::is_symlink(Path(c.link)));
        EXPECT_EQ(std::string("via ") + c.link, Read(c.file));
    }
    EXPECT_EQ(0600u, Mode("real/file") & 07777);
    EXPECT_EQ("file|new|", Names("real"));
}

TEST_F(ReplaceFileTest, ALinkLoopIsReported) {
    fs::create_symlink("b", Path("a"));
    fs::create_symlink("a", Path("b"));
    EXPECT_EQ(ELOOP, Replace(Path("a"), "new"));
    EXPECT_EQ("a|b|", Names());
}

// The new file's own name is short, so a target whose name is as long as the system allows can
// still be replaced.
TEST_F(ReplaceFileTest, ATargetNameOfTheLongestLengthIsReplaced) {
    for (const std::size_t length : {250u, 251u, 255u}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'n');
        Write(name, "old");
        EXPECT_EQ(0, Replace(Path(name), "new"));
        EXPECT_EQ("new", Read(name));
        fs::remove(Path(name));
    }
    EXPECT_EQ("", Names());
}

// Files left over by earlier runs, with the names a replacement could have used, stay as they
// are; the new file is made under a name nobody could know beforehand.
TEST_F(ReplaceFileTest, LeftoverFilesAreNeverReused) {
    Write("target", "old");
    const std::string leftovers[] = {"target.~tmp", "target.~new", "~0000000000.tmp",
                                     "~aaaaaaaaaa.tmp"};
    for (const std::string& name : leftovers) Write(name, "leftover");
    fs::create_symlink("target", Path("~bbbbbbbbbb.tmp"));
    for (int round = 0; round < 20; ++round) EXPECT_EQ(0, Replace(Path("target"), "new"));
    EXPECT_EQ("new", Read("target"));
    for (const std::string& name : leftovers) EXPECT_EQ("leftover", Read(name)) << name;
    EXPECT_EQ("target|target.~new|target.~tmp|~0000000000.tmp|~aaaaaaaaaa.tmp|~bbbbbbbbbb.tmp|",
              Names());
}

}  // namespace
