// What the quit button does with the recording: writes the recording file, lets the user save
// it under a name of their own and registers that file in the player's menu file.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace recorder {

// The questions asked on the way; each is the window's own dialog in the program.
struct SaveQuestions {
    // The path the user chose in the save dialog; none when the dialog was cancelled.
    std::function<std::optional<std::string>()> chooseFile;
    // Whether to overwrite the existing file at the chosen path.
    std::function<bool()> confirmOverwrite;
    // Shows a failure to the user.
    std::function<void(const std::string& report)> reportFailure;
};

enum class AfterSave {
    EndProgram,  // saved, or the user chose not to save
    StayOpen     // a file could not be written; recording stays stopped
};

// recorderDir ends with the path separator; the recording and menu files are kept there.
AfterSave SaveRecording(const std::vector<std::string>& lines, const std::string& recorderDir,
                        const SaveQuestions& questions);

}  // namespace recorder
