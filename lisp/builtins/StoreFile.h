// StoreFile: reading and writing the string-store files (strings-load, strings-save).
// A failure raises the platform's input/output error (LispError::Platform) with its text:
// "ﾌｧｲﾙが見つかりません", "不正なﾌｧｲﾙ名です", "ﾌｧｲﾙへのｱｸｾｽが拒否されました",
// "ﾃﾞｨｽｸがいっぱいです" or "I/O ｴﾗｰ (n)".
#pragma once

#include <string>
#include <vector>

#include "FileText.h"

namespace lisp {

// Replaces lines with the file's lines (CR or CR LF ends a line, a lone LF stays in it, Ctrl-Z
// ends the file, no extra empty line after a final line end). When reading fails part-way,
// lines holds the lines read completely before the failure. A file that is not a regular file
// or is too large ends with the reader's report (CheckNotRefused), lines untouched.
void ReadStoreFile(const std::string& path, std::vector<std::string>& lines,
                   const FileReader& reader);

// Writes every line followed by CR LF. The new file is written beside the old one first and
// takes its place only when it is complete, so a failed write leaves the old file as it was.
void RewriteStoreFile(const std::string& path, const std::vector<std::string>& lines);

// Appends every line followed by CR LF to the end of an existing file.
void AppendStoreFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace lisp
