// The program's icon in its two sizes: Tolvex.ICO beside the program when there is one, else
// the icon built into the program.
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

    // The window's large icon (task switcher) and the small one (caption, tray).
    HICON handle() const { return large_; }
    HICON smallHandle() const { return small_; }

  private:
    HICON large_ = nullptr;
    HICON small_ = nullptr;
};

}  // namespace player
