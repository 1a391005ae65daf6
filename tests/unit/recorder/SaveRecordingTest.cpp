// The quit button's files: the recording, the copy, the menu entry, and every failure leaving the
// old files as they were with the recorder kept open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "SaveRecording.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class SaveRecordingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ =
            fs::temp_directory_path() /
            ("recorder_save_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the save with the answers given; chosen empty means the dialog is cancelled.
    recorder::AfterSave Save(const std::string& recorderDir, std::optional<fs::path> chosen,
                             bool overwrite = true) {
        recorder::SaveQuestions questions;
        questions.chooseFile = [&]() -> std::optional<std::string> {
            ++dialogs;
            if (!chosen) return std::nullopt;
            return chosen->string();
        };
        questions.confirmOverwrite = [&] {
            ++confirmations;
            return overwrite;
        };
        questions.reportFailure = [&](const std::string& report) { reports.push_back(report); };
        return recorder::SaveRecording(lines, recorderDir, questions);
    }
    recorder::AfterSave Save(std::optional<fs::path> chosen, bool overwrite = true) {
        return Save(dir_.string() + "/", chosen, overwrite);
    }
    std::string Entry(const fs::path& chosen) const {
        return chosen.stem().string() + "\t(load \"" + chosen.string() + "\")\r\n\r\n";
    }

    fs::path dir_;
    std::vector<std::string> lines = {"(key \"A\")", "(click 1 2 \"l\")"};
    const std::string recording = "(key \"A\")\r\n(click 1 2 \"l\")\r\n";
    int dialogs = 0;
    int confirmations = 0;
    std::vector<std::string> reports;
};

TEST_F(SaveRecordingTest, ANewFileIsCopiedAndAMissingMenuFileCreated) {
    const fs::path chosen = dir_ / "login.l";
    EXPECT_EQ(recorder::AfterSave::EndProgram, Save(chosen));
    EXPECT_EQ(recording, Read(dir_ / "temp_rec.l"));
    EXPECT_EQ(recording, Read(chosen));
    EXPECT_EQ(Entry(chosen), Read(dir_ / "Tolvex.MNU"));
    EXPECT_EQ(0, confirmations);
    EXPECT_TRUE(reports.empty());
}

TEST_F(SaveRecordingTest, AnExistingFileIsReplacedOnYesAndEntriesAppended) {
    const fs::path chosen = dir_ / "login.l";
    Write(chosen, "old script\r\n");
    const std::string earlier = "first\t(load \"C:\\first.l\")\r\n\r\n";
    Write(dir_ / "Tolvex.MNU", earlier);
    EXPECT_EQ(recorder::AfterSave::EndProgram, Save(chosen, true));
    EXPECT_EQ(1, confirmations);
    EXPECT_EQ(recording, Read(chosen));
    EXPECT_EQ(earlier + Entry(chosen), Read(dir_ / "Tolvex.MNU"));
    EXPECT_FALSE(fs::exists(dir_ / "login.l.~tmp"));
}

TEST_F(SaveRecordingTest, AFileSavedAgainIsListedOnce) {
    const fs::path chosen = dir_ / "login.l";
    EXPECT_EQ(recorder::AfterSave::EndProgram, Save(chosen));
    EXPECT_EQ(recorder::AfterSave::EndProgram, Save(chosen, true));
    EXPECT_EQ(Entry(chosen), Read(dir_ / "Tolvex.MNU"));
    // A menu file with LF line ends, as an editor may leave it.
    const std::string lf =
        "first\t(load \"C:\\first.l\")\n\nlogin\t(load \"" + chosen.string() + "\")\n";
    Write(dir_ / "Tolvex.MNU", lf);
    EXPECT_EQ(recorder::AfterSave::EndProgram, Save(chosen, true));
    EXPECT_EQ(lf, Read(dir_ / "Tolvex.MNU"));
    EXPECT_TRUE(reports.empty());
}

TEST_F(SaveRecordingTest, NoToOverwriteEndsWithTheOldFileUntouched) {
    const fs::path chosen = dir_ / "login.l";
    Write(chosen, "old script\r\n");
    EXPECT_EQ(recorder::AfterSave::EndProgram, Save(chosen, false));
    EXPECT_EQ(1, confirmations);
    EXPECT_EQ("old script\r\n", Read(chosen));
    EXPECT_EQ(recording, Read(dir_ / "temp_rec.l"));
    EXPECT_FALSE(fs::exists(dir_ / "Tolvex.MNU"));
}

TEST_F(SaveRecordingTest, CancellingTheDialogKeepsOnlyTheRecordingFile) {
    Write(dir_ / "temp_rec.l", "an older recording\r\n");
    EXPECT_EQ(recorder::AfterSave::EndProgram, Save(std::nullopt));
    EXPECT_EQ(recording, Read(dir_ / "temp_rec.l"));
    EXPECT_FALSE(fs::exists(dir_ / "Tolvex.MNU"));
}

TEST_F(SaveRecordingTest, AnEmptyRecordingIsAnEmptyFile) {
    lines.clear();
    const fs::path chosen = dir_ / "empty";
    EXPECT_EQ(recorder::AfterSave::EndProgram, Save(chosen));
    EXPECT_EQ("", Read(chosen));
    EXPECT_EQ("empty\t(load \"" + chosen.string() + "\")\r\n\r\n", Read(dir_ / "Tolvex.MNU"));
}

TEST_F(SaveRecordingTest, AnUnwritableRecordingFileStopsBeforeTheDialog) {
    fs::create_directories(dir_ / "temp_rec.l");  // a directory where the file belongs
    EXPECT_EQ(recorder::AfterSave::StayOpen, Save(dir_ / "x.l"));
    EXPECT_EQ(0, dialogs);
    ASSERT_EQ(1u, reports.size());
    EXPECT_NE(std::string::npos, reports[0].find("temp_rec.l"));
    EXPECT_TRUE(fs::is_directory(dir_ / "temp_rec.l"));
}

TEST_F(SaveRecordingTest, AFailedCopyLeavesTheTargetAndTheMenuAlone) {
    const fs::path cases[] = {dir_ / "folder.l", dir_ / "missing" / "x.l"};
    fs::create_directories(cases[0]);
    for (const fs::path& chosen : cases) {
        reports.clear();
        EXPECT_EQ(recorder::AfterSave::StayOpen, Save(chosen)) << chosen;
        ASSERT_EQ(1u, reports.size()) << chosen;
        EXPECT_NE(std::string::npos, reports[0].find(chosen.string())) << reports[0];
        EXPECT_FALSE(fs::exists(dir_ / "Tolvex.MNU")) << chosen;
    }
    EXPECT_TRUE(fs::is_directory(cases[0]));
    EXPECT_FALSE(fs::exists(cases[1]));
}

TEST_F(SaveRecordingTest, AnUnwritableMenuFileIsReportedAfterTheScriptIsSaved) {
    fs::create_directories(dir_ / "Tolvex.MNU");
    const fs::path chosen = dir_ / "login.l";
    EXPECT_EQ(recorder::AfterSave::StayOpen, Save(chosen));
    EXPECT_EQ(recording, Read(chosen));
    ASSERT_EQ(1u, reports.size());
    EXPECT_NE(std::string::npos, reports[0].find("Tolvex.MNU"));
}

}  // namespace
