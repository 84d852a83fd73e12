// The fonts of one form, with stand-ins for faces that are not installed.
#pragma once

#include <map>

#include "platform/geometry.h"
#include "win32/base/handles.h"

namespace vantrel::win32 {

class Fonts {
public:
    HFONT Get(const Font& font);
    // As large as `font` if the text fits into that many pixels, otherwise smaller. Layouts were made
    // for faces that most machines lack, and others run wider.
    HFONT Fitting(const Font& font, std::wstring_view text, SIZE room);
    SIZE Extent(HFONT font, std::wstring_view text) const;

private:
    HFONT Get(const Font& font, int pixels);

    std::map<std::pair<Font, int>, UniqueFont> m_fonts;
    UniqueMemoryDc m_dc{CreateCompatibleDC(nullptr)};
};

}  // namespace vantrel::win32
