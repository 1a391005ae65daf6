// A tab control whose tabs switch between pages of controls.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Panel.h"
#include "Window.h"

namespace gui {

class PageControl : public Control {
  public:
    PageControl(Container& parent, const Bounds& bounds, int id);

    // Adds a page at the end; its controls are placed in the page's own client coordinates.
    TabSheet& addPage(const std::string& caption);
    int pageCount() const { return static_cast<int>(pages_.size()); }
    TabSheet& page(int index) { return *pages_.at(static_cast<size_t>(index)); }

    int activePage() const;
    void setActivePage(int index);
    std::function<void()> onChange;

    void setBounds(const Bounds& bounds) override;
    bool onNotify(const NMHDR& header, LRESULT& result) override;
    // Ctrl+Tab and Ctrl+Shift+Tab turn to the next and the previous page.
    bool onNavigationKey(WORD key) override;

  private:
    void layoutPages();
    void showActivePage();

    Container& owner_;
    std::vector<std::unique_ptr<TabSheet>> pages_;
};

}  // namespace gui
