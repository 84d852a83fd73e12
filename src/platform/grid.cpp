/*
 * Stores the grid's texts, columns, current cell and scroll position, and converts between cells
 * and places. Every row has as many texts as there are columns, which SetCols() and SetRow()
 * restore after a change. The current and the top left cell pass through Clamped(), which keeps
 * them out of the fixed part. CellRect() and CellAt() rely on that when they step from the fixed
 * columns to the scrolled ones.
 */
#include "platform/grid.h"

#include <algorithm>

#include "platform/text.h"

namespace vantrel {
namespace {

using Change = ControlView::Change;

template <class T>
void MoveElement(std::vector<T>& elements, int from, int to) {
    // `to` is the position after the removal: moving 1 to 3 turns A B C D into A C D B.
    T moved = std::move(elements.at(from));
    elements.erase(elements.begin() + from);
    elements.insert(elements.begin() + to, std::move(moved));
}

}  // namespace

Grid::Grid(Container& parent, Rect place, int cols, int fixedCols, std::optional<Font> font)
    : Control(parent, place, std::move(font)),
      m_fixedCols(fixedCols),
      m_columns(cols),
      m_rows(kFixedRows + 1, TextRow(cols)),
      m_current{kFixedRows, fixedCols},
      m_topLeft(m_current) {}

void Grid::SetCols(int cols) {
    m_columns.resize(cols);
    for (TextRow& row : m_rows) row.resize(cols);
    m_current = Clamped(m_current);
    ScrollTo(m_topLeft);
}

void Grid::SetTextMatrix(int row, int col, std::wstring text) {
    m_rows.at(row).at(col) = std::move(text);
    Changed(Change::Content);
}

void Grid::SetRow(int row, TextRow texts) {
    // Also cuts off texts beyond the last column.
    texts.resize(Cols());
    m_rows.at(row) = std::move(texts);
    Changed(Change::Content);
}

void Grid::AddItem(int row, TextRow texts) {
    // A row equal to Rows() appends. The empty row only makes room, and SetRow() fills it.
    m_rows.emplace(m_rows.begin() + row);
    SetRow(row, std::move(texts));
}

void Grid::Bind(std::vector<TextRow> rows) {
    // Read before the rows are moved away. An empty list throws here and leaves the grid as it
    // was. SetCols() then evens out the other rows and clamps both cells; columns that remain keep
    // their width and colour.
    const int cols = static_cast<int>(rows.at(0).size());
    m_rows = std::move(rows);
    SetCols(cols);
}

void Grid::SetColWidth(int col, int width) {
    m_columns.at(col).width = width;
    Changed(Change::Content);
}

void Grid::SetColColor(int col, std::optional<Color> color) {
    m_columns.at(col).color = color;
    Changed(Change::Content);
}

int Grid::RowHeight() const {
    constexpr int kLineTwipsPerPoint = 24, kPadding = 60;
    // At 8.25 points this is 198 + 60 = 258 twips, unless rowHeightMin is larger.
    return std::max(rowHeightMin, static_cast<int>(font.points * kLineTwipsPerPoint) + kPadding);
}

void Grid::MoveColumn(int from, int to) {
    MoveElement(m_columns, from, to);
    for (TextRow& row : m_rows) MoveElement(row, from, to);
    Changed(Change::Content);
}

void Grid::Sort(int col) {
    std::stable_sort(m_rows.begin() + kFixedRows, m_rows.end(), [col](const TextRow& a, const TextRow& b) {
        // If just one of the two is a number, it goes first: 9, 10, abc.
        const auto x = ParseNumber(a[col]), y = ParseNumber(b[col]);
        if (x && y) return *x < *y;
        return x || y ? x.has_value() : LessNoCase(a[col], b[col]);
    });
    Changed(Change::Content);
}

void Grid::SetCurrent(Cell cell) {
    m_current = Clamped(cell);
    Changed(Change::Selection);
}

void Grid::ScrollTo(Cell topLeft) {
    m_topLeft = Clamped(topLeft);
    Changed(Change::Content);
}

Rect Grid::CellRect(Cell cell) const {
    int left = 0;
    for (int col = 0; col < std::min(cell.col, m_fixedCols); ++col) left += ColWidth(col);
    // Columns scrolled out of sight take no room. With one fixed column and the view starting at
    // column 3, cell column 5 begins after the widths of 0, 3 and 4.
    for (int col = m_topLeft.col; col < cell.col; ++col) left += ColWidth(col);
    const int line = cell.row < kFixedRows ? cell.row : cell.row - m_topLeft.row + kFixedRows;
    return {left, line * RowHeight(), ColWidth(cell.col), RowHeight()};
}

Cell Grid::CellAt(Point point) const {
    Cell cell{kOutside, kOutside};
    if (point.x < 0 || point.y < 0) return cell;
    const int line = point.y / RowHeight();
    const int row = line < kFixedRows ? line : line - kFixedRows + m_topLeft.row;
    if (row < Rows()) cell.row = row;
    for (int col = 0, right = 0; col < Cols() && cell.col == kOutside; ++col) {
        // Past the fixed columns the walk jumps to the first one shown. That is never further
        // left, so the jump cannot repeat.
        if (col == m_fixedCols) col = m_topLeft.col;
        right += ColWidth(col);
        if (point.x < right) cell.col = col;
    }
    return cell;
}

Cell Grid::Clamped(Cell cell) const {
    // The lower bound is applied last and wins: a grid with nothing but its header yields row 1,
    // although no such row exists.
    return {std::max(std::min(cell.row, Rows() - 1), kFixedRows),
            std::max(std::min(cell.col, Cols() - 1), m_fixedCols)};
}

}  // namespace vantrel
