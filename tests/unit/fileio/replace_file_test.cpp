// Replacing a file: the target ends up with the new content and nothing is left beside it, and a
// failed replacement leaves the target as it was.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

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

    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::size_t Entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
    }

    fs::path dir_;
};

TEST_F(ReplaceFileTest, NewContentTakesTheTargetsPlace) {
    for (const bool targetExists : {false, true}) {
        SCOPED_TRACE(targetExists);
        if (targetExists) Write(Path("target"), "old");
        Write(Path("new"), "new\r\n");
        EXPECT_EQ(0, fileio::ReplaceFile(Path("new"), Path("target")));
        EXPECT_EQ("new\r\n", Read(Path("target")));
        EXPECT_EQ(1u, Entries());
    }
}

TEST_F(ReplaceFileTest, FailureReportsTheErrorAndKeepsTheTarget) {
    Write(Path("target"), "old");
    EXPECT_EQ(ENOENT, fileio::ReplaceFile(Path("missing"), Path("target")));
    EXPECT_EQ("old", Read(Path("target")));

    // A directory is never replaced by a file, not even an empty one.
    fs::create_directory(Path("folder"));
    Write(Path("new"), "new");
    EXPECT_NE(0, fileio::ReplaceFile(Path("new"), Path("folder")));
    EXPECT_TRUE(fs::is_directory(Path("folder")));
    EXPECT_EQ("new", Read(Path("new")));
}

TEST_F(ReplaceFileTest, UnusedSiblingSkipsNamesInUse) {
    EXPECT_EQ(Path("a.ini.~tmp"), fileio::UnusedSibling(Path("a.ini"), ".~tmp"));
    Write(Path("a.ini.~tmp"), "");
    fs::create_directory(Path("a.ini.~tmp1"));
    EXPECT_EQ(Path("a.ini.~tmp2"), fileio::UnusedSibling(Path("a.ini"), ".~tmp"));
    EXPECT_TRUE(fileio::Exists(Path("a.ini.~tmp1")));
    EXPECT_FALSE(fileio::Exists(Path("a.ini.~tmp2")));
}

}  // namespace
