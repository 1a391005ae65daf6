// The shell's folder browser, shared by the desktop seam and the programs' own windows.
#pragma once

#include <windows.h>

#include <string>

namespace host {

// Lets the user choose an existing folder, starting at directory when it is not empty.
// True with the chosen folder in directory; false (directory untouched) when cancelled.
bool BrowseForFolder(HWND owner, const std::string& caption, std::string& directory);

}  // namespace host
