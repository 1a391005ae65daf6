#include "StringGrid.h"

#include <algorithm>

#include "GridDialogCode.h"

namespace gui {
namespace {

const char* const kGridClass = "TolvexStringGrid";
const int kDefaultColWidth = 64;
const int kDefaultRowHeight = 24;
const int kLineWidth = 1;
const int kTextIndent = 2;
const int kWheelRows = 3;

RECT ToRect(const CellBox& box) {
    return {box.x.first, box.y.first, box.x.end, box.y.end};
}

}  // namespace

StringGrid::StringGrid(Container& parent, const Bounds& bounds, int id, int colCount, int rowCount,
                       int fixedCols, int fixedRows)
    : layout_(colCount, rowCount, fixedCols, fixedRows, kDefaultColWidth, kDefaultRowHeight),
      cells_(colCount, rowCount),
      row_(fixedRows),
      col_(fixedCols) {
    parent.addChild(*this, false);
    registerClass(kGridClass, -1, CS_DBLCLKS);
    create(
        kGridClass, parent.handle(), "",
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL,
        WS_EX_CLIENTEDGE, bounds, id);
    if (const Font* font = parent.font()) setFont(*font);
    editor_.onKey = [this](WORD key) { return editorKey(key); };
    updateScrollBar();
}

void StringGrid::setRowCount(int count) {
    layout_.setRowCount(count);
    cells_.resize(colCount(), rowCount());
    moveTo(col_, row_);
}

void StringGrid::setColWidth(int col, int width) {
    layout_.setColWidth(col, width);
    redraw();
}

void StringGrid::setRowHeight(int row, int height) {
    layout_.setRowHeight(row, height);
    ensureVisible();
}

void StringGrid::setDefaultRowHeight(int height) {
    layout_.setDefaultRowHeight(height);
    ensureVisible();
}

void StringGrid::scaleForDpi(int fromDpi, int toDpi) {
    layout_.scaleForDpi(fromDpi, toDpi);
    ensureVisible();
}

void StringGrid::setSource(GridSource& source) {
    source_ = &source;
    refresh();
}

void StringGrid::refresh() {
    if (editor_.isOpen() && editor_.text() != cell(col_, row_)) editor_.setText(cell(col_, row_));
    redraw();
}

std::string StringGrid::cell(int col, int row) const {
    return source_->text(col, row);
}

void StringGrid::setCell(int col, int row, const std::string& text) {
    source_->setText(col, row, text);
    RECT rect;
    if (cellRect(col, row, rect)) InvalidateRect(handle(), &rect, FALSE);
}

void StringGrid::setRow(int row) {
    moveTo(col_, row);
}

void StringGrid::setScrollBars(ScrollBars scrollBars) {
    scrollBars_ = scrollBars;
    updateScrollBar();
}

std::string StringGrid::contentText() const {
    return SourceText(*source_, colCount(), rowCount());
}

// --- geometry and scrolling, worked out by the layout ---

int StringGrid::clientHeight() const {
    RECT client;
    GetClientRect(handle(), &client);
    return client.bottom;
}

bool StringGrid::cellRect(int col, int row, RECT& rect) const {
    const std::optional<CellBox> box = layout_.cellBox(col, row);
    if (box) rect = ToRect(*box);
    return box.has_value();
}

int StringGrid::visibleRows() const {
    return layout_.visibleRows(clientHeight());
}

void StringGrid::redraw() {
    InvalidateRect(handle(), nullptr, FALSE);
}

void StringGrid::ensureVisible() {
    layout_.scrollToShow(row_, clientHeight());
    updateScrollBar();
    redraw();
}

void StringGrid::updateScrollBar() {
    const bool vertical = scrollBars_ == ScrollBars::Vertical || scrollBars_ == ScrollBars::Both;
    const RowScroll scroll = layout_.rowScroll(clientHeight());
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = 0;
    info.nMax = vertical ? scroll.last : 0;
    info.nPage = vertical ? static_cast<UINT>(scroll.page) : 0;
    info.nPos = scroll.position;
    ShowScrollBar(handle(), SB_VERT, vertical && scroll.needed);
    ShowScrollBar(handle(), SB_HORZ, FALSE);
    if (vertical) SetScrollInfo(handle(), SB_VERT, &info, TRUE);
}

void StringGrid::scrollTo(int topRow) {
    layout_.scrollTo(topRow, clientHeight());
    updateScrollBar();
    redraw();
}

void StringGrid::moveTo(int col, int row) {
    editor_.close();
    const CellPlace place = layout_.clampCurrent(col, row);
    col_ = place.col;
    row_ = place.row;
    ensureVisible();
    if (onCurrentChanged) onCurrentChanged(col_, row_);
}

// --- painting ---

void StringGrid::paintCell(HDC dc, int col, int row, const RECT& rect) {
    const bool fixed = layout_.isFixed(col, row);
    const bool current = !fixed && col == col_ && row == row_;
    int background = COLOR_WINDOW;
    int foreground = COLOR_WINDOWTEXT;
    if (fixed) {
        background = COLOR_BTNFACE;
        foreground = COLOR_BTNTEXT;
    } else if (current) {
        background = COLOR_HIGHLIGHT;
        foreground = COLOR_HIGHLIGHTTEXT;
    }
    FillRect(dc, &rect, GetSysColorBrush(background));
    RECT edge = rect;
    if (fixed) DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
    SetTextColor(dc, GetSysColor(foreground));
    const std::string text = cell(col, row);
    RECT textRect = {rect.left + kTextIndent, rect.top + kTextIndent, rect.right, rect.bottom};
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &textRect,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    if (current && GetFocus() == handle()) DrawFocusRect(dc, &rect);
}

void StringGrid::paint(HDC dc) {
    RECT client;
    GetClientRect(handle(), &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    HGDIOBJ oldFont = font_ ? SelectObject(dc, font_) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    HBRUSH lines = GetSysColorBrush(COLOR_BTNFACE);
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < colCount(); ++c) {
            RECT rect;
            if (!cellRect(c, r, rect) || rect.top > client.bottom) continue;
            paintCell(dc, c, r, rect);
            RECT right = {rect.right, rect.top, rect.right + kLineWidth, rect.bottom + kLineWidth};
            RECT below = {rect.left, rect.bottom, rect.right + kLineWidth,
                          rect.bottom + kLineWidth};
            FillRect(dc, &right, lines);
            FillRect(dc, &below, lines);
        }
    }
    if (oldFont) SelectObject(dc, oldFont);
}

// --- keys ---

bool StringGrid::handleKey(WORD key) {
    const KeyShift shift = CurrentShift();
    switch (key) {
        case VK_UP:
            moveTo(col_, row_ - 1);
            return true;
        case VK_DOWN:
            moveTo(col_, row_ + 1);
            return true;
        case VK_LEFT:
            moveTo(col_ - 1, row_);
            return true;
        case VK_RIGHT:
            moveTo(col_ + 1, row_);
            return true;
        case VK_PRIOR:
            moveTo(col_, row_ - visibleRows());
            return true;
        case VK_NEXT:
            moveTo(col_, row_ + visibleRows());
            return true;
        case VK_HOME:
            moveTo(layout_.fixedCols(), shift.ctrl ? layout_.fixedRows() : row_);
            return true;
        case VK_END:
            moveTo(colCount() - 1, shift.ctrl ? rowCount() - 1 : row_);
            return true;
        case VK_F2:
        case VK_RETURN:
            if (editing_) showEditor(nullptr);
            return true;
        default:
            return false;
    }
}

// --- in-place editor ---

void StringGrid::showEditor(const std::string* typed) {
    RECT rect;
    if (!editing_ || !cellRect(col_, row_, rect)) return;
    const RECT box = {rect.left + kTextIndent, rect.top + kTextIndent, rect.right, rect.bottom};
    const std::string text = cell(col_, row_);
    editor_.open(box, font_, text, typed ? *typed : text);
}

// Keys pressed in the editor: true when the grid took the key from it.
bool StringGrid::editorKey(WORD key) {
    if (onKeyDown) onKeyDown(key, CurrentShift());
    switch (key) {
        case 0:
            return true;
        case VK_RETURN:
            editor_.close();
            return true;
        case VK_ESCAPE:
            setCell(col_, row_, editor_.textBeforeEdit());
            editor_.close();
            return true;
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
            editor_.close();
            handleKey(key);
            return true;
        default:
            return false;
    }
}

// --- messages ---

LRESULT StringGrid::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            return onPaint();
        case WM_ERASEBKGND:
            return 1;
        case WM_SETFONT:
            return onSetFont(wParam, lParam);
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(font_);
        case WM_GETDLGCODE:
            return GridDialogCode(lParam);
        case WM_KEYDOWN:
            if (onKey(wParam)) return 0;
            break;
        case WM_CHAR:
            onChar(wParam, lParam);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            onClick(lParam, message == WM_LBUTTONDBLCLK);
            return 0;
        case WM_MOUSEWHEEL:
            scrollTo(layout_.topRow() - GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * kWheelRows);
            return 0;
        case WM_VSCROLL:
            onVerticalScroll(wParam);
            return 0;
        case WM_COMMAND:
            if (onCommand(wParam, lParam)) return 0;
            break;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            redraw();
            break;
        case WM_SIZE:
            ensureVisible();
            break;
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(contentText().size());
        case WM_GETTEXT:
            return copyContent(wParam, lParam);
        default:
            break;
    }
    return CustomWindow::handleMessage(message, wParam, lParam);
}

LRESULT StringGrid::onPaint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(handle(), &ps);
    paint(dc);
    EndPaint(handle(), &ps);
    return 0;
}

LRESULT StringGrid::onSetFont(WPARAM wParam, LPARAM lParam) {
    font_ = reinterpret_cast<HFONT>(wParam);
    if (LOWORD(lParam)) redraw();
    return 0;
}

// True when the key was the grid's (the handler may have taken it by setting it to 0).
bool StringGrid::onKey(WPARAM wParam) {
    WORD key = static_cast<WORD>(wParam);
    if (onKeyDown) onKeyDown(key, CurrentShift());
    return key != 0 && handleKey(key);
}

// A printable character typed on a cell starts editing it afresh.
void StringGrid::onChar(WPARAM wParam, LPARAM lParam) {
    if (!editing_ || wParam < 0x20 || wParam == 0x7F) return;
    if (!editor_.isOpen()) {
        const std::string empty;
        showEditor(&empty);
    }
    if (editor_.isOpen()) editor_.send(WM_CHAR, wParam, lParam);
}

void StringGrid::onClick(LPARAM lParam, bool doubleClick) {
    SetFocus(handle());
    const std::optional<CellPlace> place =
        layout_.cellAt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    if (!place || layout_.isFixed(place->col, place->row)) return;
    moveTo(place->col, place->row);
    if (doubleClick) showEditor(nullptr);
}

void StringGrid::onVerticalScroll(WPARAM wParam) {
    const int top = layout_.topRow();
    switch (LOWORD(wParam)) {
        case SB_LINEUP:
            scrollTo(top - 1);
            break;
        case SB_LINEDOWN:
            scrollTo(top + 1);
            break;
        case SB_PAGEUP:
            scrollTo(top - visibleRows());
            break;
        case SB_PAGEDOWN:
            scrollTo(top + visibleRows());
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            scrollTo(layout_.fixedRows() + HIWORD(wParam));
            break;
        default:
            break;
    }
}

// Every change in the editor goes to the cell at once: a form's condition reads the cell while
// the person types.
bool StringGrid::onCommand(WPARAM wParam, LPARAM lParam) {
    if (!editor_.owns(reinterpret_cast<HWND>(lParam)) || HIWORD(wParam) != EN_CHANGE) return false;
    if (editor_.isOpen()) setCell(col_, row_, editor_.text());
    return true;
}

LRESULT StringGrid::copyContent(WPARAM size, LPARAM buffer) const {
    if (size == 0) return 0;
    const std::string text = contentText();
    const size_t copied = std::min(text.size(), static_cast<size_t>(size) - 1);
    char* chars = reinterpret_cast<char*>(buffer);
    text.copy(chars, copied);
    chars[copied] = '\0';
    return static_cast<LRESULT>(copied);
}

}  // namespace gui
