#include "IconFile.h"

namespace player {

IconFile::IconFile(const std::string& path) {
    if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
        handle_ = static_cast<HICON>(
            LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE));
        loaded_ = handle_ != nullptr;
    }
    if (!handle_) handle_ = LoadIconA(nullptr, IDI_APPLICATION);
}

IconFile::~IconFile() {
    if (loaded_) DestroyIcon(handle_);
}

}  // namespace player
