#include "win32/ui/grid_view.h"

#include <windowsx.h>

#include <algorithm>

#include "platform/scope_guard.h"
#include "platform/text.h"

namespace vantrel::win32 {

GridView::GridView(Grid& grid, FormWindow& form)
    : Native(grid, form, {PlainClass(), WS_TABSTOP | WS_BORDER | WS_CLIPSIBLINGS}) {}

// Called for every cell that is set, so it must cost next to nothing.
void GridView::ShowContent() {
    if (!std::exchange(m_repaintRequested, true)) InvalidateRect(Handle(), nullptr, FALSE);
}

LRESULT GridView::OnMessage(const Message& message) {
    switch (message.id) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            return TRUE;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            ShowContent();
            break;
        case WM_HSCROLL:
        case WM_VSCROLL:
            OnScrollBar(message.id == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(message.wParam));
            return 0;
        case WM_MOUSEWHEEL:
            OnWheel(GET_WHEEL_DELTA_WPARAM(message.wParam));
            return 0;
        case WM_KEYDOWN:
            OnKey(static_cast<int>(message.wParam));
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            OnClick(message);
            break;
    }
    return Native::OnMessage(message);
}

void GridView::Paint() {
    UpdateScrollBars();
    m_repaintRequested = false;
    PAINTSTRUCT paint;
    const HDC screen = BeginPaint(Handle(), &paint);
    const ScopeGuard endPaint([&] { EndPaint(Handle(), &paint); });

    const RECT client = ClientRect(Handle());
    const UniqueBitmap buffer(CreateCompatibleBitmap(screen, client.right, client.bottom));
    const UniqueMemoryDc dc(CreateCompatibleDC(screen));
    SelectObject(dc.get(), buffer.get());
    SetBkMode(dc.get(), TRANSPARENT);
    const Palette colors = m_form.Colors();
    Fill(dc.get(), client, colors.field);

    const Cell first = m_model.TopLeft(),
               corner = m_model.CellAt({ToTwips(client.right), ToTwips(client.bottom)});
    const int lastRow = corner.row == Grid::kOutside ? m_model.Rows() - 1 : corner.row;
    const int lastCol = corner.col == Grid::kOutside ? m_model.Cols() - 1 : corner.col;
    for (int row = 0; row <= lastRow; row = row + 1 == Grid::kFixedRows ? first.row : row + 1) {
        for (int col = 0; col < m_model.FixedCols(); ++col) PaintCell(dc.get(), {row, col}, colors);
        for (int col = first.col; col <= lastCol; ++col) PaintCell(dc.get(), {row, col}, colors);
    }
    BitBlt(screen, 0, 0, client.right, client.bottom, dc.get(), 0, 0, SRCCOPY);
}

void GridView::PaintCell(HDC dc, Cell cell, const Palette& colors) {
    const bool isHeader = cell.row < Grid::kFixedRows, isFixed = isHeader || cell.col < m_model.FixedCols();
    RECT area = PixelRect(m_model.CellRect(cell));
    Fill(dc, area, GetSysColor(COLOR_BTNSHADOW));  // What stays uncovered is the grid's lines.
    --area.right;
    --area.bottom;
    Fill(dc, area, isFixed ? colors.header : m_model.ColColor(cell.col).value_or(colors.field));
    if (cell == m_model.Current() && GetFocus() == Handle())
        FrameRect(dc, &area, GetSysColorBrush(COLOR_HIGHLIGHT));

    const std::wstring& text = m_model.TextMatrix(cell.row, cell.col);
    Font font = m_model.font;
    font.bold |= isHeader && m_model.boldHeader;
    const SIZE room{area.right - area.left - 1, area.bottom - area.top};
    const HFONT fitting = m_form.fonts.Fitting(font, text, room);
    InflateRect(&area,
                -std::clamp<int>((room.cx - m_form.fonts.Extent(fitting, text).cx) / 2, 0, ToPixels(45)), 0);
    SelectObject(dc, fitting);
    SetTextColor(dc, isFixed ? colors.text : colors.fieldText);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS |
                  (ParseNumber(text) ? DT_RIGHT : DT_LEFT));
}

Cell GridView::TopLeftToShow(Cell cell) const {
    const RECT client = ClientRect(Handle());
    const int wholeRows = std::max(ToTwips(client.bottom) / m_model.RowHeight() - Grid::kFixedRows, 1);
    int room = ToTwips(client.right) - m_model.ColWidth(cell.col);
    for (int col = 0; col < m_model.FixedCols(); ++col) room -= m_model.ColWidth(col);
    int left = cell.col;
    while (left > m_model.FixedCols() && (room -= m_model.ColWidth(left - 1)) >= 0) --left;
    return {std::max(cell.row - wholeRows + 1, Grid::kFixedRows), left};
}

void GridView::UpdateScrollBars() {
    const auto set = [&](int bar, int first, int lastStart, int count, int position) {
        SCROLLINFO info{sizeof info,
                        SIF_RANGE | SIF_PAGE | SIF_POS,
                        first,
                        count - 1,
                        UINT(count - lastStart),
                        position,
                        0};
        SetScrollInfo(Handle(), bar, &info, TRUE);
    };
    // A bar that appears takes room, which can call for the other.
    for (int pass = 0; pass < 2; ++pass) {
        set(SB_VERT, Grid::kFixedRows, LastTopLeft().row, m_model.Rows(), m_model.TopLeft().row);
        set(SB_HORZ, m_model.FixedCols(), LastTopLeft().col, m_model.Cols(), m_model.TopLeft().col);
    }
}

void GridView::Scroll(Cell topLeft) {
    m_form.Focus(Handle());  // Closes an editor that lies over a cell.
    const Cell last = LastTopLeft();
    m_model.ScrollTo({std::min(topLeft.row, last.row), std::min(topLeft.col, last.col)});
}

void GridView::OnScrollBar(int bar, int request) {
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(Handle(), bar, &info);
    Cell topLeft = m_model.TopLeft();
    int& position = bar == SB_VERT ? topLeft.row : topLeft.col;
    const int page = static_cast<int>(info.nPage);
    if (request == SB_LINEUP) --position;
    if (request == SB_LINEDOWN) ++position;
    if (request == SB_PAGEUP) position -= page;
    if (request == SB_PAGEDOWN) position += page;
    if (request == SB_THUMBTRACK) position = info.nTrackPos;
    if (request == SB_TOP) position = info.nMin;
    if (request == SB_BOTTOM) position = info.nMax;
    Scroll(topLeft);
}

// A touchpad sends steps that are each less than a row.
void GridView::OnWheel(int delta) {
    constexpr int kDeltaPerRow = WHEEL_DELTA / 3;
    m_wheelDelta += delta;
    Scroll({m_model.TopLeft().row - m_wheelDelta / kDeltaPerRow, m_model.TopLeft().col});
    m_wheelDelta %= kDeltaPerRow;
}

void GridView::GoTo(Cell cell) {
    if (m_model.Rows() <= Grid::kFixedRows) return;
    m_model.SetCurrent(cell);
    cell = m_model.Current();
    const Cell now = m_model.TopLeft(), least = TopLeftToShow(cell);
    Scroll({std::clamp(now.row, least.row, cell.row), std::clamp(now.col, least.col, cell.col)});
}

void GridView::OnKey(int key) {
    const auto [row, col] = m_model.Current();
    const int page = m_model.Rows() - LastTopLeft().row;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    if (key == VK_LEFT) GoTo({row, col - 1});
    if (key == VK_RIGHT) GoTo({row, col + 1});
    if (key == VK_UP) GoTo({row - 1, col});
    if (key == VK_DOWN) GoTo({row + 1, col});
    if (key == VK_PRIOR) GoTo({row - page, col});
    if (key == VK_NEXT) GoTo({row + page, col});
    if (key == VK_HOME) GoTo({control ? 0 : row, 0});
    if (key == VK_END) GoTo({control ? m_model.Rows() : row, m_model.Cols()});
    if (key == VK_SPACE || key == VK_F2) {  // The keyboard's double click.
        GoTo({row, col});
        Raise(m_model.onDoubleClick);
    }
}

void GridView::OnClick(const Message& message) {
    m_form.Focus(Handle());
    const Cell cell =
        m_model.CellAt({ToTwips(GET_X_LPARAM(message.lParam)), ToTwips(GET_Y_LPARAM(message.lParam))});
    if (cell.row < Grid::kFixedRows || cell.col == Grid::kOutside) return;
    // A click on a fixed cell only chooses the row. Nothing scrolls, or a second click would hit another
    // cell.
    m_model.SetCurrent({cell.row, cell.col < m_model.FixedCols() ? m_model.TopLeft().col : cell.col});
    if (message.id == WM_LBUTTONDBLCLK) {
        GoTo(m_model.Current());
        Raise(m_model.onDoubleClick);
    }
}

}  // namespace vantrel::win32
