// Small helpers for drawing.
#pragma once

#include "platform/form.h"
#include "platform/services.h"
#include "win32/base/handles.h"

namespace vantrel::win32 {

// A skin with the system's colours filled in.
struct Palette {
    explicit Palette(const Skin& skin);
    COLORREF window, text, field, fieldText, header;
};

// Edges are rounded, not sizes, so that what touches in twips touches in pixels.
RECT PixelRect(const Rect& twips);
void Fill(HDC dc, const RECT& area, COLORREF color);

// One of the DLL's bitmaps, with one of its colours replaced.
UniqueBitmap LoadMappedBitmap(int resourceId, const ColorMap& colors);

}  // namespace vantrel::win32
