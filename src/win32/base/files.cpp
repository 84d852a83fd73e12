#include "win32/base/files.h"

#include <algorithm>

#include "platform/scope_guard.h"
#include "win32/base/handles.h"

namespace vantrel::win32 {
namespace {

Unique<HANDLE, CloseHandle> Open(const std::wstring& file, DWORD access, DWORD disposition) {
    const HANDLE handle = CreateFileW(file.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) throw SystemError();
    return Unique<HANDLE, CloseHandle>(handle);
}

}  // namespace

std::string ReadBytes(const std::wstring& file, size_t maxBytes) {
    const auto handle = Open(file, GENERIC_READ, OPEN_EXISTING);
    std::string bytes(std::min<size_t>(GetFileSize(handle.get(), nullptr), maxBytes), '\0');
    DWORD read = 0;
    if (!ReadFile(handle.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr))
        throw SystemError();
    bytes.resize(read);
    return bytes;
}

void WriteBytes(const std::wstring& file, std::string_view bytes) {
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        throw SystemError(ERROR_ACCESS_DENIED);

    const std::wstring draft = file + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    const ScopeGuard removeDraft([&] { DeleteFileW(draft.c_str()); });
    {
        const auto handle = Open(draft, GENERIC_WRITE, CREATE_ALWAYS);
        DWORD written = 0;
        if (!WriteFile(handle.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
            throw SystemError();
        }
        if (written != bytes.size()) throw SystemError(ERROR_DISK_FULL);
    }
    if (!MoveFileExW(draft.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING)) throw SystemError();
}

std::string ToAnsi(std::wstring_view text) {
    const int length = static_cast<int>(text.size());
    std::string bytes(WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr),
                      '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), length, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                        nullptr);
    return bytes;
}

std::wstring FromAnsi(std::string_view bytes) {
    const int length = static_cast<int>(bytes.size());
    std::wstring text(bytes.size(), L'\0');
    text.resize(MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, text.data(), length));
    return text;
}

}  // namespace vantrel::win32
