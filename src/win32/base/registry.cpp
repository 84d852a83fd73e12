#include "win32/base/registry.h"

#include <shlwapi.h>

#include "win32/base/handles.h"

namespace vantrel::win32 {
namespace {

void CheckStatus(LSTATUS status) {
    if (status != ERROR_SUCCESS) throw SystemError(HRESULT_FROM_WIN32(status));
}

void WriteValue(const RegistryKey& key, const std::wstring& name, DWORD type, const void* data, size_t size) {
    CheckStatus(SHSetValueW(key.root, key.path.c_str(), name.c_str(), type, data, static_cast<DWORD>(size)));
}

}  // namespace

std::optional<std::wstring> RegistryKey::ReadText(const std::wstring& name) const {
    DWORD type = 0, size = 0;
    if (SHGetValueW(root, path.c_str(), name.c_str(), &type, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    if (type != REG_SZ ||
        SHGetValueW(root, path.c_str(), name.c_str(), &type, text.data(), &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return text.c_str();
}

void RegistryKey::Write(const std::wstring& name, const std::wstring& text) const {
    WriteValue(*this, name, REG_SZ, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

void RegistryKey::Write(const std::wstring& name, DWORD number) const {
    WriteValue(*this, name, REG_DWORD, &number, sizeof number);
}

void RegistryKey::Delete() const {
    const LSTATUS status = SHDeleteKeyW(root, path.c_str());
    if (status != ERROR_FILE_NOT_FOUND) CheckStatus(status);
}

}  // namespace vantrel::win32
