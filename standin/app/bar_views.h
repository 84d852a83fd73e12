// Draws the command bars as the main menu, the toolbar and context menus.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "model/command_bars.h"
#include "win32/base/handles.h"
#include "win32/base/window.h"

namespace standin {

// Native command ids, and the bitmaps that go with them, for the controls of some bars.
class CommandSet {
public:
    explicit CommandSet(int firstId) : m_firstId(firstId) {}

    int Add(const std::shared_ptr<BarControl>& control);
    HBITMAP BitmapOf(const Face& face);
    void FillMenu(HMENU menu, const Bar& bar);
    // Null for an id of another set.
    std::shared_ptr<BarControl> Find(int id) const;

private:
    int m_firstId;
    std::vector<std::shared_ptr<BarControl>> m_controls;
    std::vector<vantrel::win32::UniqueBitmap> m_bitmaps;
};

class BarViews {
public:
    BarViews(Bars& bars, HWND frame, HFONT font);

    void Refresh();
    HWND Toolbar() const { return m_toolbar.Handle(); }
    // For a WM_COMMAND from the main menu or the toolbar.
    std::shared_ptr<BarControl> Find(int id) const { return m_commands.Find(id); }
    void ProvideTooltip(NMTBGETINFOTIPW& request) const;
    // What the user chooses, if anything.
    std::shared_ptr<BarControl> TrackMenu(const Bar& bar, POINT screen) const;

private:
    void AddButton(const std::shared_ptr<BarControl>& control, bool separated);

    Bars& m_bars;
    HWND m_frame;
    int m_shownRevision = -1;
    CommandSet m_commands;
    vantrel::win32::Unique<HIMAGELIST, ImageList_Destroy> m_images;
    vantrel::win32::Window m_toolbar;
};

// Fails if the clipboard holds no picture.
Face ReadClipboardFace();

}  // namespace standin
