// A table of texts with one fixed header row and, optionally, fixed columns at its left.
#pragma once

#include "platform/control.h"

namespace vantrel {

struct Cell {
    int row = 0, col = 0;
    bool operator==(const Cell&) const = default;
};

class Grid : public Control {
public:
    using TextRow = std::vector<std::wstring>;
    static constexpr int kFixedRows = 1;
    static constexpr int kOutside = -1;

    // Starts with an empty header and one empty row.
    Grid(Container& parent, Rect place, int cols, int fixedCols, std::optional<Font> font = {});

    int Rows() const { return static_cast<int>(m_rows.size()); }
    int Cols() const { return static_cast<int>(m_columns.size()); }
    int FixedCols() const { return m_fixedCols; }
    void SetCols(int cols);

    const std::wstring& TextMatrix(int row, int col) const { return m_rows.at(row).at(col); }
    void SetTextMatrix(int row, int col, std::wstring text);
    // Both fill a short row up with empty cells.
    void SetRow(int row, TextRow texts);
    void AddItem(int row, TextRow texts);
    // Replaces everything; the first row is the header.
    void Bind(std::vector<TextRow> rows);

    int ColWidth(int col) const { return m_columns.at(col).width; }
    void SetColWidth(int col, int width);
    // Of the cells below the header.
    std::optional<Color> ColColor(int col) const { return m_columns.at(col).color; }
    void SetColColor(int col, std::optional<Color> color);
    int RowHeight() const;

    void MoveColumn(int from, int to);
    // Ascending: numbers by value, then texts without regard to case. Equal rows keep their order.
    void Sort(int col);

    // The current cell is never a fixed one.
    Cell Current() const { return m_current; }
    void SetCurrent(Cell cell);
    // The first cell shown next to the fixed ones.
    Cell TopLeft() const { return m_topLeft; }
    void ScrollTo(Cell topLeft);

    // Both relative to the grid. Beyond the cells the row or the column is kOutside.
    Rect CellRect(Cell cell) const;
    Cell CellAt(Point point) const;

    int rowHeightMin = 0;
    bool boldHeader = false;

private:
    struct Column {
        int width = 960;
        std::optional<Color> color;
    };

    Cell Clamped(Cell cell) const;

    int m_fixedCols;
    std::vector<Column> m_columns;
    std::vector<TextRow> m_rows;
    Cell m_current;
    Cell m_topLeft;
};

}  // namespace vantrel
