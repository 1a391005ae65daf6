#include "PageControl.h"

#include <commctrl.h>

namespace gui {
namespace {

// The tab control lives in comctl32, which must be set up before its first window is made.
const char* TabControlClass() {
    static const bool ready = [] {
        INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_TAB_CLASSES};
        return InitCommonControlsEx(&classes) != FALSE;
    }();
    (void)ready;
    return WC_TABCONTROLA;
}

}  // namespace

PageControl::PageControl(Container& parent, const Bounds& bounds, int id)
    : Control(parent, TabControlClass(), "", WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT,
              bounds, id),
      owner_(parent) {}

TabSheet& PageControl::addPage(const std::string& caption) {
    const int index = pageCount();
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    std::string text = caption;
    item.pszText = &text[0];
    SendMessageA(handle(), TCM_INSERTITEMA, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
    pages_.push_back(std::make_unique<TabSheet>(owner_, handle(), caption, id() * 100 + index + 1));
    layoutPages();
    showActivePage();
    return *pages_.back();
}

int PageControl::activePage() const {
    return static_cast<int>(SendMessageA(handle(), TCM_GETCURSEL, 0, 0));
}

void PageControl::setActivePage(int index) {
    SendMessageA(handle(), TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    showActivePage();
}

void PageControl::setBounds(const Bounds& bounds) {
    Control::setBounds(bounds);
    layoutPages();
}

bool PageControl::onNotify(const NMHDR& header, LRESULT& result) {
    if (header.code != TCN_SELCHANGE) return false;
    showActivePage();
    if (onChange) onChange();
    result = 0;
    return true;
}

bool PageControl::onNavigationKey(WORD key) {
    if (key != VK_TAB || GetKeyState(VK_CONTROL) >= 0 || pageCount() == 0) return false;
    const int step = GetKeyState(VK_SHIFT) < 0 ? pageCount() - 1 : 1;
    setActivePage((activePage() + step) % pageCount());
    if (onChange) onChange();
    return true;
}

void PageControl::layoutPages() {
    RECT area;
    GetClientRect(handle(), &area);
    SendMessageA(handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    for (auto& page : pages_) {
        MoveWindow(page->handle(), area.left, area.top, area.right - area.left,
                   area.bottom - area.top, TRUE);
    }
}

// Shows only the selected page; focus left on a hidden page moves to the new page's first
// control so that typing never lands somewhere unseen.
void PageControl::showActivePage() {
    const int active = activePage();
    HWND focus = GetFocus();
    bool focusHidden = focus == nullptr || focus == handle();
    for (int i = 0; i < pageCount(); ++i) {
        HWND sheet = pages_[static_cast<size_t>(i)]->handle();
        if (i != active && focus && IsChild(sheet, focus)) focusHidden = true;
        ShowWindow(sheet, i == active ? SW_SHOW : SW_HIDE);
    }
    if (active < 0 || !focusHidden || !IsWindowVisible(handle())) return;
    HWND sheet = pages_[static_cast<size_t>(active)]->handle();
    if (HWND first = GetNextDlgTabItem(sheet, nullptr, FALSE)) SetFocus(first);
}

}  // namespace gui
