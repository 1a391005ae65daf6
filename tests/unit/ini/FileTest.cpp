// Loading and saving INI files on disk: missing files, byte-for-byte preservation and writes
// that fail without touching the old file.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "IniFile.h"

namespace fs = std::filesystem;

namespace {

class IniFileOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("tolvex_ini_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    static void WriteBytes(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

const std::string kOriginal =
    "; settings\r\n[Option]\r\nmenu_wait = 300 \r\nform_fontname=ＭＳ ゴシック\r\n"
    "weird line\nfolder=c:\\表\\\r\n\r\n[Lisp]\r\ntop=1";

TEST_F(IniFileOnDisk, MissingFileReadsDefaultsAndIsCreatedByAWrite) {
    const std::string path = PathOf("Tolvex.INI");
    ini::IniFile file;
    EXPECT_EQ(file.Load(path), fileio::ReadOutcome::kMissing);
    EXPECT_EQ(ini::ReadString(path, "Option", "editor", "none"), "none");
    EXPECT_EQ(ini::ReadInteger(path, "Option", "menu_wait", 200), 200);
    EXPECT_TRUE(ini::ReadKeys(path, "Option").empty());
    EXPECT_FALSE(fs::exists(path));

    ASSERT_TRUE(ini::WriteString(path, "Option", "notlisp", "1"));
    EXPECT_EQ(ReadBytes(path), "[Option]\r\nnotlisp=1\r\n");
    EXPECT_EQ(FileNames(), std::vector<std::string>{"Tolvex.INI"});
}

TEST_F(IniFileOnDisk, WriteKeepsEveryOtherByte) {
    const std::string path = PathOf("Tolvex.INI");
    WriteBytes(path, kOriginal);
    EXPECT_EQ(ini::ReadInteger(path, "option", "MENU_WAIT", 0), 300);
    EXPECT_EQ(ini::ReadString(path, "Option", "folder", ""), "c:\\表\\");
    EXPECT_EQ(ini::ReadKeys(path, "Option"),
              (std::vector<std::string>{"menu_wait", "form_fontname", "folder"}));

    ASSERT_TRUE(ini::WriteString(path, "Option", "menu_wait", "500"));
    ASSERT_TRUE(ini::WriteString(path, "Lisp", "left", "2"));
    EXPECT_EQ(ReadBytes(path),
              "; settings\r\n[Option]\r\nmenu_wait = 500\r\nform_fontname=ＭＳ ゴシック\r\n"
              "weird line\nfolder=c:\\表\\\r\n\r\n[Lisp]\r\ntop=1\r\nleft=2\r\n");
    EXPECT_EQ(FileNames(), std::vector<std::string>{"Tolvex.INI"});
}

TEST_F(IniFileOnDisk, ShiftJisFileName) {
    const std::string path = PathOf("表.INI");
    ASSERT_TRUE(ini::WriteString(path, "設定", "キー", "値"));
    EXPECT_EQ(ini::ReadString(path, "設定", "キー", ""), "値");
}

TEST_F(IniFileOnDisk, FailedWritesKeepTheOldFile) {
    struct Case {
        const char* what;
        void (*prepare)(const fs::path& dir);
        std::string key;
    };
    const std::vector<Case> cases = {
        {"unstorable key", [](const fs::path&) {}, "bad=key"},
    };
    for (const Case& c : cases) {
        const std::string path = PathOf("a.ini");
        WriteBytes(path, kOriginal);
        c.prepare(dir_);
        EXPECT_FALSE(ini::WriteString(path, "Option", c.key, "v")) << c.what;
        EXPECT_EQ(ReadBytes(path), kOriginal) << c.what;
        EXPECT_EQ(FileNames(), std::vector<std::string>{"a.ini"}) << c.what;
    }
}

// A folder or file of the user's at the temporary file's name is stepped around, not touched.
TEST_F(IniFileOnDisk, WritesStepAroundNamesInUse) {
    const std::string path = PathOf("a.ini");
    WriteBytes(path, kOriginal);
    fs::create_directory(dir_ / "a.ini.~tmp");
    EXPECT_TRUE(ini::WriteString(path, "Option", "k", "v"));
    EXPECT_EQ(ini::ReadString(path, "Option", "k", ""), "v");
    EXPECT_TRUE(fs::is_directory(dir_ / "a.ini.~tmp"));
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"a.ini", "a.ini.~tmp"}));
}

// As on Windows, where the read-only attribute binds every user, the superuser included.
TEST_F(IniFileOnDisk, AReadOnlyFileIsReadButNotRewritten) {
    const std::string path = PathOf("a.ini");
    WriteBytes(path, kOriginal);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(ini::ReadString(path, "Option", "menu_wait", ""), "300");
    EXPECT_FALSE(ini::WriteString(path, "Option", "menu_wait", "5"));
    EXPECT_EQ(ReadBytes(path), kOriginal);
    EXPECT_EQ(FileNames(), std::vector<std::string>{"a.ini"});
}

TEST_F(IniFileOnDisk, UnwritableTargetsReportFailure) {
    struct Case {
        const char* what;
        std::string path;
    };
    fs::create_directory(dir_ / "folder.ini");
    const std::vector<Case> cases = {
        {"target is a folder", PathOf("folder.ini")},
        {"folder missing", PathOf("missing/x.ini")},
    };
    for (const Case& c : cases) {
        ini::IniFile file;
        EXPECT_NE(file.Load(c.path), fileio::ReadOutcome::kRead) << c.what;
        EXPECT_EQ(ini::ReadString(c.path, "A", "k", "d"), "d") << c.what;
        EXPECT_FALSE(ini::WriteString(c.path, "A", "k", "v")) << c.what;
    }
    EXPECT_TRUE(fs::is_directory(dir_ / "folder.ini"));
    EXPECT_TRUE(fs::is_empty(dir_ / "folder.ini"));
    EXPECT_EQ(FileNames(), std::vector<std::string>{"folder.ini"});
}

}  // namespace
