#include "win32/ui/drawing.h"

#include <windows.h>

#include <commctrl.h>

#include "win32/base/window.h"

namespace vantrel::win32 {

Palette::Palette(const Skin& skin)
    : window(skin.window.value_or(GetSysColor(COLOR_BTNFACE))),
      text(skin.text.value_or(GetSysColor(COLOR_BTNTEXT))),
      field(skin.field.value_or(GetSysColor(COLOR_WINDOW))),
      fieldText(skin.fieldText.value_or(GetSysColor(COLOR_WINDOWTEXT))),
      header(skin.header.value_or(GetSysColor(COLOR_BTNFACE))) {}

RECT PixelRect(const Rect& twips) {
    return {ToPixels(twips.left), ToPixels(twips.top), ToPixels(twips.left + twips.width),
            ToPixels(twips.top + twips.height)};
}

void Fill(HDC dc, const RECT& area, COLORREF color) {
    SetDCBrushColor(dc, color);
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

UniqueBitmap LoadMappedBitmap(int resourceId, const ColorMap& colors) {
    COLORMAP map{colors.from, colors.to};
    UniqueBitmap bitmap(CreateMappedBitmap(ThisModule(), resourceId, 0, &map, 1));
    if (!bitmap) throw SystemError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return bitmap;
}

}  // namespace vantrel::win32
