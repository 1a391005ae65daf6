#include "IconFile.h"

namespace player {
namespace {

// The program's own icon is resource 1.
constexpr int kIconResource = 1;

// Each size is picked from the file or the resource (a missing one gives a system icon).
HICON LoadSized(const std::string& path, bool fromFile, int metricX, int metricY) {
    const int width = GetSystemMetrics(metricX);
    const int height = GetSystemMetrics(metricY);
    HANDLE icon =
        fromFile ? LoadImageA(nullptr, path.c_str(), IMAGE_ICON, width, height, LR_LOADFROMFILE)
                 : LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kIconResource),
                              IMAGE_ICON, width, height, 0);
    if (!icon) icon = CopyIcon(LoadIconA(nullptr, IDI_APPLICATION));
    return static_cast<HICON>(icon);
}

}  // namespace

IconFile::IconFile(const std::string& path) {
    const bool fromFile = GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    large_ = LoadSized(path, fromFile, SM_CXICON, SM_CYICON);
    small_ = LoadSized(path, fromFile, SM_CXSMICON, SM_CYSMICON);
}

IconFile::~IconFile() {
    DestroyIcon(large_);
    DestroyIcon(small_);
}

}  // namespace player
