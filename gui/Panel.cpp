#include "Panel.h"

#include "Font.h"

namespace gui {
namespace {

const char* const kPanelClass = "TolvexPanel";
const char* const kSheetClass = "TolvexTabSheet";
const int kCaptionIndent = 4;

}  // namespace

Panel::Panel(Container& parent, const Bounds& bounds, int id, const std::string& caption,
             TextAlign captionAlign)
    : Container(&parent), captionAlign_(captionAlign) {
    parent.addChild(*this, false);
    registerClass(kPanelClass, COLOR_BTNFACE);
    create(kPanelClass, parent.handle(), caption,
           WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, bounds,
           id);
}

void Panel::setCaption(const std::string& caption) {
    setText(caption);
    InvalidateRect(handle(), nullptr, TRUE);
}

void Panel::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(handle(), &ps);
    RECT rect;
    GetClientRect(handle(), &rect);
    DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
    if (const Font* f = font()) SelectObject(dc, f->handle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    InflateRect(&rect, -kCaptionIndent, 0);
    const std::string caption = text();
    const UINT align = captionAlign_ == TextAlign::Left ? DT_LEFT : DT_CENTER;
    DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &rect,
              align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    EndPaint(handle(), &ps);
}

LRESULT Panel::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        paint();
        return 0;
    }
    if (message == WM_SIZE) InvalidateRect(handle(), nullptr, TRUE);
    return Container::handleMessage(message, wParam, lParam);
}

TabSheet::TabSheet(Container& owner, HWND pageControl, const std::string& caption, int id)
    : Container(&owner) {
    registerClass(kSheetClass, COLOR_BTNFACE);
    create(kSheetClass, pageControl, caption, WS_CHILD | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, {},
           id);
}

}  // namespace gui
