#include "app/bar_views.h"

#include <windowsx.h>

namespace standin {
namespace {

using namespace vantrel::win32;

constexpr int kFirstCommandId = 100;
constexpr int kFacePixels = 18;

// Of 32 bits a pixel, from the top row down.
BITMAPINFO PixelFormat(int width, int height) {
    return {{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
}

}  // namespace

Face ReadClipboardFace() {
    if (!OpenClipboard(nullptr)) throw SystemError(CLIPBRD_E_CANT_OPEN);
    const vantrel::ScopeGuard close(CloseClipboard);
    const auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    BITMAP header{};
    if (!bitmap || !GetObjectW(bitmap, sizeof header, &header)) throw SystemError(E_FAIL);

    Face face{header.bmWidth, header.bmHeight, std::vector<std::uint32_t>(header.bmWidth * header.bmHeight)};
    BITMAPINFO format = PixelFormat(face.width, face.height);
    GetDIBits(UniqueMemoryDc(CreateCompatibleDC(nullptr)).get(), bitmap, 0, face.height, face.pixels.data(),
              &format, DIB_RGB_COLORS);
    return face;
}

int CommandSet::Add(const std::shared_ptr<BarControl>& control) {
    m_controls.push_back(control);
    return m_firstId + static_cast<int>(m_controls.size()) - 1;
}

// Every face is centred on a square of one size, in the colour of menus.
HBITMAP CommandSet::BitmapOf(const Face& face) {
    if (face.pixels.empty()) return nullptr;
    const BITMAPINFO square = PixelFormat(kFacePixels, kFacePixels),
                     source = PixelFormat(face.width, face.height);
    void* bits = nullptr;
    const HBITMAP bitmap =
        m_bitmaps.emplace_back(CreateDIBSection(nullptr, &square, DIB_RGB_COLORS, &bits, nullptr, 0)).get();
    const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    SelectObject(dc.get(), bitmap);
    const RECT all{0, 0, kFacePixels, kFacePixels};
    FillRect(dc.get(), &all, GetSysColorBrush(COLOR_MENU));
    SetDIBitsToDevice(dc.get(), (kFacePixels - face.width) / 2, (kFacePixels - face.height) / 2, face.width,
                      face.height, 0, 0, 0, face.height, face.pixels.data(), &source, DIB_RGB_COLORS);
    return bitmap;
}

void CommandSet::FillMenu(HMENU menu, const Bar& bar) {
    for (const auto& control : bar.controls) {
        if (control->beginGroup && control != bar.controls.front())
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_ID | MIIM_STRING | MIIM_STATE | MIIM_BITMAP | MIIM_SUBMENU;
        item.wID = Add(control);
        item.dwTypeData = control->caption.data();
        item.fState = control->enabled ? MFS_ENABLED : MFS_DISABLED;
        item.hbmpItem = BitmapOf(control->face);
        if (control->menu) FillMenu(item.hSubMenu = CreatePopupMenu(), *control->menu);
        InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &item);
    }
}

std::shared_ptr<BarControl> CommandSet::Find(int id) const {
    return id >= m_firstId && id - m_firstId < std::ssize(m_controls) ? m_controls[id - m_firstId] : nullptr;
}

BarViews::BarViews(Bars& bars, HWND frame, HFONT font)
    : m_bars(bars),
      m_frame(frame),
      m_commands(kFirstCommandId),
      m_images(ImageList_Create(kFacePixels, kFacePixels, ILC_COLOR24 | ILC_MASK, 0, 32)) {
    m_toolbar.Create(TOOLBARCLASSNAMEW,
                     WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_LIST | TBSTYLE_TOOLTIPS | CCS_NORESIZE, 0,
                     frame);
    m_toolbar.Send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    m_toolbar.Send(TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_MIXEDBUTTONS);
    m_toolbar.Send(TB_SETIMAGELIST, 0, m_images.get());
    SetWindowFont(m_toolbar.Handle(), font, FALSE);
}

void BarViews::Refresh() {
    if (std::exchange(m_shownRevision, m_bars.revision) == m_bars.revision) return;
    m_commands = CommandSet(kFirstCommandId);

    const Unique<HMENU, DestroyMenu> oldMenu(GetMenu(m_frame));
    const HMENU menu = CreateMenu();
    m_commands.FillMenu(menu, m_bars.Named(L"Menu Bar"));
    SetMenu(m_frame, menu);

    while (m_toolbar.Send(TB_DELETEBUTTON, 0)) continue;
    ImageList_RemoveAll(m_images.get());
    for (const auto& bar : m_bars.all) {
        if (!bar->visible) continue;
        for (const auto& control : bar->controls)
            AddButton(control, control->beginGroup || control == bar->controls.front());
    }
}

// A button without a face shows its caption.
void BarViews::AddButton(const std::shared_ptr<BarControl>& control, bool separated) {
    TBBUTTON button{};
    button.fsStyle = BTNS_SEP;
    if (separated) m_toolbar.Send(TB_ADDBUTTONSW, 1, &button);

    const HBITMAP face = m_commands.BitmapOf(control->face);
    button.iBitmap = face ? ImageList_AddMasked(m_images.get(), face, GetSysColor(COLOR_MENU)) : I_IMAGENONE;
    button.idCommand = m_commands.Add(control);
    button.fsState = control->enabled ? TBSTATE_ENABLED : 0;
    button.fsStyle = BTNS_AUTOSIZE | (face ? 0 : BTNS_SHOWTEXT);
    button.iString = face ? -1 : reinterpret_cast<INT_PTR>(control->caption.c_str());
    m_toolbar.Send(TB_ADDBUTTONSW, 1, &button);
}

void BarViews::ProvideTooltip(NMTBGETINFOTIPW& request) const {
    const auto control = Find(request.iItem);
    if (control && !control->face.pixels.empty())
        lstrcpynW(request.pszText, control->caption.c_str(), request.cchTextMax);
}

std::shared_ptr<BarControl> BarViews::TrackMenu(const Bar& bar, POINT screen) const {
    CommandSet commands(1);
    const Unique<HMENU, DestroyMenu> menu(CreatePopupMenu());
    commands.FillMenu(menu.get(), bar);
    return commands.Find(
        TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x, screen.y, 0, m_frame, nullptr));
}

}  // namespace standin
