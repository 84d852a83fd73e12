// Settings, files and the facts about our surroundings.
#include <windows.h>

#include <lmcons.h>
#include <oleauto.h>

#include "common/messages.h"
#include "win32/base/files.h"
#include "win32/base/handles.h"
#include "win32/base/registry.h"
#include "win32/system/windows_services.h"

namespace vantrel::win32 {
namespace {

RegistryKey SectionKey(const std::wstring& section) {
    return RegistryKey{HKEY_CURRENT_USER, L"Software\\VB and VBA Program Settings"} / kAppTitle / section;
}

}  // namespace

std::optional<std::wstring> RegistrySettings::Read(const std::wstring& section,
                                                   const std::wstring& key) const {
    return SectionKey(section).ReadText(key);
}

void RegistrySettings::Write(const std::wstring& section, const std::wstring& key,
                             const std::wstring& value) {
    SectionKey(section).Write(key, value);
}

std::string WindowsFileSystem::Read(const std::wstring& file, size_t maxBytes) const {
    return ReadBytes(file, maxBytes);
}

void WindowsFileSystem::WriteAnsi(const std::wstring& file, const std::wstring& text) {
    WriteBytes(file, ToAnsi(text));
}

std::vector<std::wstring> WindowsFileSystem::Drives() const {
    std::vector<std::wstring> drives;
    DWORD present = GetLogicalDrives();
    for (wchar_t letter = L'A'; present != 0; ++letter, present >>= 1) {
        if (present & 1) drives.push_back({letter, L':'});
    }
    return drives;
}

FolderContents WindowsFileSystem::List(const std::wstring& folder) const {
    // Or Windows would ask the user to insert a disk.
    const ScopeGuard restoreMode([mode = SetErrorMode(SEM_FAILCRITICALERRORS)] { SetErrorMode(mode); });
    FolderContents contents;
    WIN32_FIND_DATAW entry;
    const HANDLE handle =
        FindFirstFileW((folder + (folder.ends_with(L'\\') ? L"*" : L"\\*")).c_str(), &entry);
    if (handle == INVALID_HANDLE_VALUE) {
        const Error error = SystemError();
        // The root of an empty drive has not even the entries "." and "..".
        if (error.number == ERROR_FILE_NOT_FOUND && folder.ends_with(L":\\")) return contents;
        throw error;
    }
    const Unique<HANDLE, FindClose> search(handle);
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L".." || (entry.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN)) continue;
        (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? contents.folders : contents.files)
            .push_back(name);
    } while (FindNextFileW(handle, &entry));
    return contents;
}

std::wstring WindowsEnvironment::AddInFolder() const {
    const std::wstring path = ThisModulePath();
    return path.substr(0, path.rfind(L'\\'));
}

std::optional<std::wstring> WindowsEnvironment::LogonName() const {
    wchar_t name[UNLEN + 1];
    DWORD size = std::size(name);
    if (!GetUserNameW(name, &size)) return std::nullopt;
    return name;
}

std::wstring WindowsEnvironment::LoadResString(int id) const {
    wchar_t text[256];
    return std::wstring(text, LoadStringW(ThisModule(), id, text, std::size(text)));
}

std::optional<double> WindowsEnvironment::ParseLocalNumber(const std::wstring& text) const {
    double number = 0;
    if (FAILED(VarR8FromStr(const_cast<wchar_t*>(text.c_str()), LOCALE_USER_DEFAULT, 0, &number)))
        return std::nullopt;
    return number;
}

}  // namespace vantrel::win32
