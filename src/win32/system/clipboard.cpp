#include <cstring>

#include "win32/base/handles.h"
#include "win32/system/windows_services.h"
#include "win32/ui/drawing.h"

namespace vantrel::win32 {
namespace {

// Programs that watch the clipboard open it after every change. We can do without a face, but not
// without the user's content.
constexpr int kWaitMs = 500, kRestoreWaitMs = 2000;

// Keeps the clipboard open. Only a window can own what is put there.
class OpenedClipboard {
public:
    explicit OpenedClipboard(int waitMs = kWaitMs) {
        constexpr int kPauseMs = 15;  // About the least that Windows sleeps.
        for (int waitedMs = 0; !OpenClipboard(m_owner.get()); waitedMs += kPauseMs) {
            if (waitedMs >= waitMs) throw SystemError(CLIPBRD_E_CANT_OPEN);
            Sleep(kPauseMs);
        }
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    ~OpenedClipboard() { CloseClipboard(); }

private:
    UniqueWindow m_owner{
        CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)};
};

template <class Owner>
void HandOver(UINT format, Owner data) {
    if (!data || !SetClipboardData(format, data.get())) throw SystemError();
    static_cast<void>(data.release());
}

void PutBytes(UINT format, std::string_view bytes) {
    if (format == CF_ENHMETAFILE) {
        const auto* data = reinterpret_cast<const BYTE*>(bytes.data());
        return HandOver(format,
                        Unique<HENHMETAFILE, DeleteEnhMetaFile>(SetEnhMetaFileBits(bytes.size(), data)));
    }
    Unique<HGLOBAL, GlobalFree> memory(GlobalAlloc(GMEM_MOVEABLE, bytes.size()));
    if (void* data = GlobalLock(memory.get())) {
        std::memcpy(data, bytes.data(), bytes.size());
        GlobalUnlock(memory.get());
    }
    HandOver(format, std::move(memory));
}

std::string GetBytes(UINT format) {
    const HANDLE handle = GetClipboardData(format);
    std::string bytes;
    if (handle && format == CF_ENHMETAFILE) {
        const auto metafile = static_cast<HENHMETAFILE>(handle);
        bytes.resize(GetEnhMetaFileBits(metafile, 0, nullptr));
        GetEnhMetaFileBits(metafile, bytes.size(), reinterpret_cast<BYTE*>(bytes.data()));
    } else if (const void* data = handle ? GlobalLock(handle) : nullptr) {
        const ScopeGuard unlock([&] { GlobalUnlock(handle); });
        bytes.assign(static_cast<const char*>(data), GlobalSize(handle));
    }
    return bytes;
}

// Handles and pointers of another program mean nothing once the clipboard has been emptied. Windows makes
// bitmaps, palettes and old metafiles anew from the formats that we do keep.
bool CanBeKept(UINT format) {
    constexpr UINT kFirstRegistered = 0xC000;
    if (format >= kFirstRegistered) {
        return format != RegisterClipboardFormatW(L"DataObject") &&
               format != RegisterClipboardFormatW(L"Ole Private Data");
    }
    return format < CF_OWNERDISPLAY && format != CF_BITMAP && format != CF_PALETTE &&
           format != CF_METAFILEPICT;
}

}  // namespace

void WindowsClipboard::SetText(const std::wstring& text) {
    const OpenedClipboard opened;
    EmptyClipboard();
    PutBytes(CF_UNICODETEXT,
             {reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * sizeof(wchar_t)});
}

void WindowsClipboard::SetBitmap(int resourceId, const ColorMap& colors) {
    UniqueBitmap bitmap = LoadMappedBitmap(resourceId, colors);
    {
        const OpenedClipboard opened;
        if (m_lastBitmap == std::pair(resourceId, GetClipboardSequenceNumber())) return;
        EmptyClipboard();
        // Any data in this format keeps the picture out of Windows' clipboard history.
        PutBytes(RegisterClipboardFormatW(L"ExcludeClipboardContentFromMonitorProcessing"), "1");
        HandOver(CF_BITMAP, std::move(bitmap));
    }
    m_lastBitmap = {resourceId, GetClipboardSequenceNumber()};  // Closing can count as a change too.
}

ScopeGuard WindowsClipboard::Preserve() {
    std::vector<std::pair<UINT, std::string>> kept;
    const OpenedClipboard opened;
    for (UINT format = 0; (format = EnumClipboardFormats(format)) != 0;) {
        if (CanBeKept(format)) kept.emplace_back(format, GetBytes(format));
    }
    return ScopeGuard([kept = std::move(kept)] {
        const OpenedClipboard reopened(kRestoreWaitMs);
        EmptyClipboard();
        for (const auto& entry : kept) {
            if (!entry.second.empty()) Attempt([&] { PutBytes(entry.first, entry.second); });
        }
    });
}

}  // namespace vantrel::win32
