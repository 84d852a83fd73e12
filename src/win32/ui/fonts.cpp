#include "win32/ui/fonts.h"

#include <vector>

#include "win32/base/window.h"

namespace vantrel::win32 {
namespace {

// Windows maps this name to its dialog font for the user's language.
constexpr wchar_t kDialogFace[] = L"MS Shell Dlg";

int CALLBACK StopAtFirstFont(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool IsInstalled(HDC dc, const std::wstring& face) {
    bool found = false;
    EnumFontFamiliesW(dc, face.c_str(), StopAtFirstFont, reinterpret_cast<LPARAM>(&found));
    return found;
}

std::wstring InstalledFace(HDC dc, const std::wstring& wanted) {
    if (wanted == Font{}.name) return kDialogFace;  // MS Sans Serif itself has no Chinese characters.
    std::vector<std::wstring> faces = {wanted};
    if (wanted.starts_with(L"楷体")) faces.insert(faces.end(), {L"楷体", L"KaiTi"});
    faces.insert(faces.end(), {L"宋体", L"SimSun", L"Microsoft YaHei", L"WenQuanYi Micro Hei"});
    for (const std::wstring& face : faces) {
        if (IsInstalled(dc, face)) return face;
    }
    return kDialogFace;
}

int PixelSize(const Font& font) {
    constexpr int kTwipsPerPoint = 20;
    return ToPixels(static_cast<int>(font.points * kTwipsPerPoint));
}

}  // namespace

HFONT Fonts::Get(const Font& font) {
    return Get(font, PixelSize(font));
}

HFONT Fonts::Fitting(const Font& font, std::wstring_view text, SIZE room) {
    const int smallest = PixelSize(font) * 7 / 10;
    for (int pixels = PixelSize(font);; --pixels) {
        const HFONT candidate = Get(font, pixels);
        const SIZE extent = Extent(candidate, text);
        if (pixels <= smallest || (extent.cx <= room.cx && extent.cy <= room.cy)) return candidate;
    }
}

SIZE Fonts::Extent(HFONT font, std::wstring_view text) const {
    SIZE extent{};
    const HGDIOBJ previous = SelectObject(m_dc.get(), font);
    GetTextExtentPoint32W(m_dc.get(), text.data(), static_cast<int>(text.size()), &extent);
    SelectObject(m_dc.get(), previous);
    return extent;
}

HFONT Fonts::Get(const Font& font, int pixels) {
    UniqueFont& handle = m_fonts[{font, pixels}];
    if (!handle) {
        handle.reset(CreateFontW(-pixels, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                 DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 DEFAULT_PITCH, InstalledFace(m_dc.get(), font.name).c_str()));
    }
    return handle.get();
}

}  // namespace vantrel::win32
