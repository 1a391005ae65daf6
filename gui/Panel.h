// Containers without controls of their own: the panel and the pages of a page control.
#pragma once

#include <string>

#include "Window.h"

namespace gui {

enum class TextAlign { Left, Center };

// A raised area that holds controls and can show a one-line caption.
class Panel : public Container {
  public:
    Panel(Container& parent, const Bounds& bounds, int id, const std::string& caption = "",
          TextAlign captionAlign = TextAlign::Center);
    void setCaption(const std::string& caption);

  protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void paint();
    TextAlign captionAlign_;
};

// One page of a PageControl: a plain container filling the page control's display area. Its
// window text is the tab's caption, so that other programs can tell the pages apart.
class TabSheet : public Container {
  public:
    TabSheet(Container& owner, HWND pageControl, const std::string& caption, int id);
};

}  // namespace gui
