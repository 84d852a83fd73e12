// Draws the visible cells of a grid, and scrolls it by whole rows and columns.
#pragma once

#include "platform/grid.h"
#include "win32/ui/native_control.h"

namespace vantrel::win32 {

class GridView : public Native<Grid> {
public:
    GridView(Grid& grid, FormWindow& form);

private:
    void ShowContent() override;
    void ShowSelection() override { ShowContent(); }
    LRESULT OnMessage(const Message& message) override;

    void Paint();
    void PaintCell(HDC dc, Cell cell, const Palette& colors);

    // The top left cell when the grid is scrolled just far enough to show `cell` whole.
    Cell TopLeftToShow(Cell cell) const;
    Cell LastTopLeft() const { return TopLeftToShow({m_model.Rows() - 1, m_model.Cols() - 1}); }
    void UpdateScrollBars();
    void Scroll(Cell topLeft);
    void OnScrollBar(int bar, int request);
    void OnWheel(int delta);
    void GoTo(Cell cell);
    void OnKey(int key);
    void OnClick(const Message& message);

    bool m_repaintRequested = false;
    int m_wheelDelta = 0;  // Not yet scrolled.
};

}  // namespace vantrel::win32
