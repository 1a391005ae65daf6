// The recorder's output files: the recording, the copy under the name the user chose and the
// entry that registers it in the player's menu file.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace recorder {

constexpr char kRecordingFileName[] = "temp_rec.l";
constexpr char kMenuFileName[] = "Tolvex.MNU";

// The recording file's bytes: every line followed by CR LF.
std::string RecordingText(const std::vector<std::string>& lines);

// The name a saved script is listed under: the file name without its directory, cut before its
// first "." (the whole name when it has none).
std::string MenuEntryName(const std::string& path);
// The menu file entry that loads path: the name, a TAB and a load call, then an empty line.
std::string MenuEntryText(const std::string& path);

// Whether menuText (its lines ended by CR LF or LF) has an entry that loads path; paths are
// compared without regard to the case of their letters, as the file system does.
bool MenuListsPath(const std::string& menuText, const std::string& path);

// A failure's report for the person at the desktop; none when the step succeeded.
using FileFailure = std::optional<std::string>;

// Writes bytes beside path and only then puts them in its place: an old file survives a failure.
FileFailure WriteReplacing(const std::string& path, const std::string& bytes);
// The bytes of source put in target's place the same way.
FileFailure CopyReplacing(const std::string& source, const std::string& target);
// The whole file at path into bytes.
FileFailure ReadWhole(const std::string& path, std::string& bytes);
// Adds bytes at the end of path, creating the file when it is missing.
FileFailure AppendTo(const std::string& path, const std::string& bytes);

}  // namespace recorder
