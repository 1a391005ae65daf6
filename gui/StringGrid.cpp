#include "StringGrid.h"

#include <commctrl.h>

#include <algorithm>

#include "DpiScale.h"

namespace gui {
namespace {

const char* const kGridClass = "TolvexStringGrid";
const int kLineWidth = 1;
const int kTextIndent = 2;
const int kWheelRows = 3;

// Keys the grid keeps from the dialog manager: all but Tab, which moves on to the next control.
LRESULT GridDialogCode(LPARAM lParam) {
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    const bool tab = msg && msg->message == WM_KEYDOWN && msg->wParam == VK_TAB;
    return DLGC_WANTARROWS | DLGC_WANTCHARS | (tab ? 0 : DLGC_WANTMESSAGE);
}

}  // namespace

StringGrid::StringGrid(Container& parent, const Bounds& bounds, int id, int colCount, int rowCount,
                       int fixedCols, int fixedRows)
    : fixedCols_(fixedCols), fixedRows_(fixedRows), cells_(colCount, rowCount) {
    parent.addChild(*this, false);
    colWidths_.assign(static_cast<size_t>(colCount), defaultColWidth_);
    rowHeights_.assign(static_cast<size_t>(rowCount), defaultRowHeight_);
    row_ = fixedRows_;
    col_ = fixedCols_;
    topRow_ = fixedRows_;
    registerClass(kGridClass, -1, CS_DBLCLKS);
    create(
        kGridClass, parent.handle(), "",
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL,
        WS_EX_CLIENTEDGE, bounds, id);
    if (const Font* font = parent.font()) setFont(*font);
    updateScrollBar();
}

void StringGrid::setColCount(int count) {
    colWidths_.resize(static_cast<size_t>(std::max(count, 0)), defaultColWidth_);
    cells_.resize(colCount(), rowCount());
    moveTo(col_, row_);
}

void StringGrid::setRowCount(int count) {
    rowHeights_.resize(static_cast<size_t>(std::max(count, 0)), defaultRowHeight_);
    cells_.resize(colCount(), rowCount());
    moveTo(col_, row_);
}

void StringGrid::setFixedCols(int count) {
    fixedCols_ = count;
    moveTo(col_, row_);
}

void StringGrid::setFixedRows(int count) {
    fixedRows_ = count;
    topRow_ = std::max(topRow_, fixedRows_);
    moveTo(col_, row_);
}

void StringGrid::setColWidth(int col, int width) {
    colWidths_.at(static_cast<size_t>(col)) = width;
    InvalidateRect(handle(), nullptr, FALSE);
}

void StringGrid::setRowHeight(int row, int height) {
    rowHeights_.at(static_cast<size_t>(row)) = height;
    ensureVisible();
}

void StringGrid::setDefaultRowHeight(int height) {
    defaultRowHeight_ = height;
    std::fill(rowHeights_.begin(), rowHeights_.end(), height);
    ensureVisible();
}

void StringGrid::scaleForDpi(int fromDpi, int toDpi) {
    for (int& width : colWidths_) width = DpiScaled(width, toDpi, fromDpi);
    for (int& height : rowHeights_) height = DpiScaled(height, toDpi, fromDpi);
    defaultColWidth_ = DpiScaled(defaultColWidth_, toDpi, fromDpi);
    defaultRowHeight_ = DpiScaled(defaultRowHeight_, toDpi, fromDpi);
    ensureVisible();
}

void StringGrid::setSource(GridSource& source) {
    source_ = &source;
    refresh();
}

void StringGrid::refresh() {
    if (editorOpen() && editorText() != cell(col_, row_)) {
        SetWindowTextA(editor_, cell(col_, row_).c_str());
    }
    InvalidateRect(handle(), nullptr, FALSE);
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
void StringGrid::setCol(int col) {
    moveTo(col, row_);
}

void StringGrid::setScrollBars(ScrollBars scrollBars) {
    scrollBars_ = scrollBars;
    updateScrollBar();
}

std::string StringGrid::contentText() const {
    return SourceText(*source_, colCount(), rowCount());
}

// --- geometry ---

bool StringGrid::cellRect(int col, int row, RECT& rect) const {
    if (col < 0 || col >= colCount() || row < 0 || row >= rowCount()) return false;
    if (row >= fixedRows_ && row < topRow_) return false;
    int x = 0;
    for (int c = 0; c < col; ++c) x += colWidths_[static_cast<size_t>(c)] + kLineWidth;
    int y = 0;
    for (int r = 0; r < std::min(row, fixedRows_); ++r)
        y += rowHeights_[static_cast<size_t>(r)] + kLineWidth;
    for (int r = topRow_; r < row; ++r) y += rowHeights_[static_cast<size_t>(r)] + kLineWidth;
    rect = {x, y, x + colWidths_[static_cast<size_t>(col)],
            y + rowHeights_[static_cast<size_t>(row)]};
    return true;
}

bool StringGrid::cellAt(int x, int y, int& col, int& row) const {
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < colCount(); ++c) {
            RECT rect;
            if (!cellRect(c, r, rect)) continue;
            rect.right += kLineWidth;
            rect.bottom += kLineWidth;
            const POINT point = {x, y};
            if (PtInRect(&rect, point)) {
                col = c;
                row = r;
                return true;
            }
        }
    }
    return false;
}

int StringGrid::visibleRows() const {
    RECT client;
    GetClientRect(handle(), &client);
    int y = 0;
    for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r)
        y += rowHeights_[static_cast<size_t>(r)] + kLineWidth;
    int count = 0;
    for (int r = topRow_; r < rowCount(); ++r) {
        y += rowHeights_[static_cast<size_t>(r)] + kLineWidth;
        if (y > client.bottom + kLineWidth) break;
        ++count;
    }
    return std::max(count, 1);
}

void StringGrid::ensureVisible() {
    if (row_ < topRow_) topRow_ = std::max(row_, fixedRows_);
    while (row_ >= topRow_ + visibleRows() && topRow_ < row_) ++topRow_;
    updateScrollBar();
    InvalidateRect(handle(), nullptr, FALSE);
}

void StringGrid::updateScrollBar() {
    const bool vertical = scrollBars_ == ScrollBars::Vertical || scrollBars_ == ScrollBars::Both;
    const int scrollable = rowCount() - fixedRows_;
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = 0;
    info.nMax = vertical ? std::max(scrollable - 1, 0) : 0;
    info.nPage = vertical ? static_cast<UINT>(visibleRows()) : 0;
    info.nPos = topRow_ - fixedRows_;
    ShowScrollBar(handle(), SB_VERT, vertical && scrollable > visibleRows());
    ShowScrollBar(handle(), SB_HORZ, FALSE);
    if (vertical) SetScrollInfo(handle(), SB_VERT, &info, TRUE);
}

void StringGrid::scrollTo(int topRow) {
    const int last = std::max(rowCount() - visibleRows(), fixedRows_);
    topRow_ = std::clamp(topRow, fixedRows_, last);
    updateScrollBar();
    InvalidateRect(handle(), nullptr, FALSE);
}

void StringGrid::moveTo(int col, int row) {
    hideEditor();
    col_ = std::clamp(col, fixedCols_, std::max(colCount() - 1, fixedCols_));
    row_ = std::clamp(row, fixedRows_, std::max(rowCount() - 1, fixedRows_));
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(rowCount() - 1, fixedRows_));
    ensureVisible();
    if (onCurrentChanged) onCurrentChanged(col_, row_);
}

// --- painting ---

void StringGrid::paintCell(HDC dc, int col, int row, const RECT& rect) {
    const bool fixed = col < fixedCols_ || row < fixedRows_;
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
            moveTo(fixedCols_, shift.ctrl ? fixedRows_ : row_);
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

bool StringGrid::editorOpen() const {
    return editor_ && IsWindowVisible(editor_);
}

std::string StringGrid::editorText() const {
    const int length = GetWindowTextLengthA(editor_);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    GetWindowTextA(editor_, &text[0], length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

// Every change goes to the cell at once: a form's condition reads the cell while the person types.
void StringGrid::editorChanged() {
    if (editorOpen()) setCell(col_, row_, editorText());
}

void StringGrid::showEditor(const std::string* typed) {
    RECT rect;
    if (!editing_ || !cellRect(col_, row_, rect)) return;
    if (!editor_) {
        editor_ = CreateWindowExA(0, "EDIT", "", WS_CHILD | ES_AUTOHSCROLL, 0, 0, 0, 0, handle(),
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
        SetWindowSubclass(editor_, editorProc, 0, reinterpret_cast<DWORD_PTR>(this));
    }
    if (font_) SendMessageA(editor_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    textBeforeEdit_ = cell(col_, row_);
    MoveWindow(editor_, rect.left + kTextIndent, rect.top + kTextIndent,
               rect.right - rect.left - kTextIndent, rect.bottom - rect.top - kTextIndent, TRUE);
    ShowWindow(editor_, SW_SHOW);
    SetWindowTextA(editor_, typed ? typed->c_str() : textBeforeEdit_.c_str());
    SetFocus(editor_);
    const LRESULT length = SendMessageA(editor_, WM_GETTEXTLENGTH, 0, 0);
    SendMessageA(editor_, EM_SETSEL, static_cast<WPARAM>(length), length);
}

void StringGrid::hideEditor() {
    if (!editorOpen()) return;
    const bool hadFocus = GetFocus() == editor_;
    ShowWindow(editor_, SW_HIDE);
    if (hadFocus) SetFocus(handle());
}

LRESULT StringGrid::editorKey(WORD key) {
    if (onKeyDown) onKeyDown(key, CurrentShift());
    switch (key) {
        case 0:
            return 0;
        case VK_RETURN:
            hideEditor();
            return 0;
        case VK_ESCAPE:
            setCell(col_, row_, textBeforeEdit_);
            hideEditor();
            return 0;
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
            hideEditor();
            handleKey(key);
            return 0;
        default:
            return -1;  // the edit control's own handling
    }
}

LRESULT CALLBACK StringGrid::editorProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR, DWORD_PTR data) {
    auto* grid = reinterpret_cast<StringGrid*>(data);
    switch (message) {
        case WM_GETDLGCODE:
            return GridDialogCode(lParam) | DefSubclassProc(hwnd, message, wParam, lParam);
        case WM_KEYDOWN:
            if (grid->editorKey(static_cast<WORD>(wParam)) == 0) return 0;
            break;
        case WM_CHAR:
            if (wParam == VK_RETURN || wParam == VK_ESCAPE) return 0;
            break;
        case WM_KILLFOCUS:
            grid->hideEditor();
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(hwnd, editorProc, 0);
            break;
        default:
            break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

// --- messages ---

LRESULT StringGrid::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(handle(), &ps);
            paint(dc);
            EndPaint(handle(), &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;
        case WM_SETFONT:
            font_ = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(lParam)) InvalidateRect(handle(), nullptr, FALSE);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(font_);
        case WM_GETDLGCODE:
            return GridDialogCode(lParam);
        case WM_KEYDOWN: {
            WORD key = static_cast<WORD>(wParam);
            if (onKeyDown) onKeyDown(key, CurrentShift());
            if (key != 0 && handleKey(key)) return 0;
            break;
        }
        case WM_CHAR:
            if (editing_ && wParam >= 0x20 && wParam != 0x7F) {
                if (!editorOpen()) {
                    const std::string empty;
                    showEditor(&empty);
                }
                if (editorOpen()) SendMessageA(editor_, message, wParam, lParam);
            }
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            SetFocus(handle());
            int col = 0;
            int row = 0;
            if (cellAt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)), col,
                       row) &&
                col >= fixedCols_ && row >= fixedRows_) {
                moveTo(col, row);
                if (message == WM_LBUTTONDBLCLK) showEditor(nullptr);
            }
            return 0;
        }
        case WM_MOUSEWHEEL:
            scrollTo(topRow_ - GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * kWheelRows);
            return 0;
        case WM_VSCROLL: {
            const int page = visibleRows();
            switch (LOWORD(wParam)) {
                case SB_LINEUP:
                    scrollTo(topRow_ - 1);
                    break;
                case SB_LINEDOWN:
                    scrollTo(topRow_ + 1);
                    break;
                case SB_PAGEUP:
                    scrollTo(topRow_ - page);
                    break;
                case SB_PAGEDOWN:
                    scrollTo(topRow_ + page);
                    break;
                case SB_THUMBTRACK:
                case SB_THUMBPOSITION:
                    scrollTo(fixedRows_ + HIWORD(wParam));
                    break;
                default:
                    break;
            }
            return 0;
        }
        case WM_COMMAND:
            if (reinterpret_cast<HWND>(lParam) == editor_ && HIWORD(wParam) == EN_CHANGE) {
                editorChanged();
                return 0;
            }
            break;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(handle(), nullptr, FALSE);
            break;
        case WM_SIZE:
            ensureVisible();
            break;
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(contentText().size());
        case WM_GETTEXT: {
            const std::string text = contentText();
            if (wParam == 0) return 0;
            const size_t copied = std::min(text.size(), static_cast<size_t>(wParam) - 1);
            char* buffer = reinterpret_cast<char*>(lParam);
            text.copy(buffer, copied);
            buffer[copied] = '\0';
            return static_cast<LRESULT>(copied);
        }
        default:
            break;
    }
    return CustomWindow::handleMessage(message, wParam, lParam);
}

}  // namespace gui
