// A GDI font chosen by face name and size, always with the Shift-JIS character set.
#pragma once

#include <windows.h>

#include <string>

namespace gui {

class Font {
  public:
    // height as the forms give it: negative = character height in pixels, positive = cell height.
    static Font FromHeight(const std::string& name, int height);
    // size in points on the screen's resolution.
    static Font FromPoints(const std::string& name, int points);
    // font as it is on a screen of toDpi when it was made for fromDpi.
    static Font Scaled(HFONT font, int toDpi, int fromDpi);

    Font(Font&& other) noexcept;
    Font& operator=(Font&& other) noexcept;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    HFONT handle() const { return handle_; }
    const std::string& name() const { return name_; }
    int height() const { return height_; }

  private:
    Font(const std::string& name, int height);
    explicit Font(const LOGFONTA& request);

    std::string name_;
    int height_ = 0;
    HFONT handle_ = nullptr;
};

}  // namespace gui
