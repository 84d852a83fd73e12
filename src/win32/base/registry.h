// The little that we do with the registry. Writing fails with Error.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace vantrel::win32 {

struct RegistryKey {
    HKEY root;
    std::wstring path;

    RegistryKey operator/(const std::wstring& child) const { return {root, path + L"\\" + child}; }

    // The empty name is that of the key's default value.
    std::optional<std::wstring> ReadText(const std::wstring& name) const;
    void Write(const std::wstring& name, const std::wstring& text) const;
    void Write(const std::wstring& name, DWORD number) const;
    // With everything below it. A key that is not there is no failure.
    void Delete() const;
};

}  // namespace vantrel::win32
