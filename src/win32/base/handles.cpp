#include "win32/base/handles.h"

#include "platform/text.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace vantrel::win32 {

Error SystemError(DWORD code) {
    wchar_t text[512];
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                        code, 0, text, std::size(text), nullptr);
    return {static_cast<int>(code),
            length > 0 ? std::wstring(Trim({text, length}, L" \r\n")) : L"Automation error"};
}

HMODULE ThisModule() {
    return reinterpret_cast<HMODULE>(&__ImageBase);
}

std::wstring ThisModulePath() {
    std::wstring path(UNICODE_STRING_MAX_CHARS, L'\0');
    return path.substr(0, GetModuleFileNameW(ThisModule(), path.data(), static_cast<DWORD>(path.size())));
}

}  // namespace vantrel::win32
