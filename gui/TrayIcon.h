// One notification-area icon of a window; clicks arrive at the window as callbackMessage.
#pragma once

#include <windows.h>

#include <string>

namespace gui {

class TrayIcon {
  public:
    TrayIcon(HWND owner, UINT id, UINT callbackMessage);
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;
    ~TrayIcon();

    // Adds the icon (the tip is cut to the record's 63 characters); false when refused.
    bool add(HICON icon, const std::string& tip);
    bool remove();
    bool shown() const { return shown_; }

  private:
    HWND owner_;
    UINT id_;
    UINT callbackMessage_;
    bool shown_ = false;
};

}  // namespace gui
