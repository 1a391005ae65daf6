#include "SaveRecording.h"

#include "OutputFiles.h"
#include "ReplaceFile.h"

namespace recorder {
namespace {

AfterSave Reported(const FileFailure& failure, const SaveQuestions& questions) {
    questions.reportFailure(*failure);
    return AfterSave::StayOpen;
}

// A missing menu file is created: a first recording must land in the menu too. A file saved
// over again is listed once.
FileFailure Register(const std::string& menuPath, const std::string& script) {
    if (fileio::Exists(menuPath)) {
        std::string menu;
        if (FileFailure failure = ReadWhole(menuPath, menu)) return failure;
        if (MenuListsPath(menu, script)) return std::nullopt;
    }
    return AppendTo(menuPath, MenuEntryText(script));
}

}  // namespace

AfterSave SaveRecording(const std::vector<std::string>& lines, const std::string& recorderDir,
                        const SaveQuestions& questions) {
    const std::string recording = recorderDir + kRecordingFileName;
    if (FileFailure failure = WriteReplacing(recording, RecordingText(lines))) {
        return Reported(failure, questions);
    }
    const std::optional<std::string> chosen = questions.chooseFile();
    if (!chosen) return AfterSave::EndProgram;
    if (fileio::Exists(*chosen) && !questions.confirmOverwrite()) return AfterSave::EndProgram;
    if (FileFailure failure = CopyReplacing(recording, *chosen)) {
        return Reported(failure, questions);
    }
    if (FileFailure failure = Register(recorderDir + kMenuFileName, *chosen)) {
        return Reported(failure, questions);
    }
    return AfterSave::EndProgram;
}

}  // namespace recorder
