// The program's icon: Tolvex.ICO beside the program when there is one, else the system's
// application icon.
#pragma once

#include <windows.h>

#include <string>

namespace player {

class IconFile {
  public:
    explicit IconFile(const std::string& path);
    IconFile(const IconFile&) = delete;
    IconFile& operator=(const IconFile&) = delete;
    ~IconFile();

    HICON handle() const { return handle_; }

  private:
    HICON handle_ = nullptr;
    bool loaded_ = false;  // a shared system icon is never destroyed
};

}  // namespace player
