// Every per-user setting, with its default.
#pragma once

#include <string>

#include "common/shared_state.h"

namespace vantrel {

struct Setting {
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* defaultValue = L"";

    // A key that exists with an empty value gives the empty text, not the default.
    std::wstring Read(const Services& services) const { return Read(services, defaultValue); }
    std::wstring Read(const Services& services, const std::wstring& fallback) const;
    // A text that is no 16-bit whole number, even when rounded, gives the default.
    int ReadNumber(const Services& services) const;
    bool ReadFlag(const Services& services) const { return ReadNumber(services) != 0; }

    void Write(const Services& services, const std::wstring& value) const;
    void WriteFlag(const Services& services, bool value) const { Write(services, value ? L"1" : L"0"); }
};

namespace setting {
inline constexpr Setting kProgrammer{L"Option", L"Programmer"};
inline constexpr Setting kCompany{L"Option", L"Company", L"Selvana"};
inline constexpr Setting kTimeRecord{L"Option", L"TimeRecord", L"1"};
inline constexpr Setting kAutoSave{L"Option", L"AutoSave", L"1"};
inline constexpr Setting kSaveTime{L"Option", L"SaveTime", L"5"};
inline constexpr Setting kSkin{L"Option", L"Skin"};
inline constexpr Setting kDisplayOnConnect{L"Settings", L"DisplayOnConnect", L"0"};
inline constexpr Setting kSourceFolder{L"Folders", L"Source", L"C:\\"};
}  // namespace setting

// Sets gTimeRecord, gAutoSave, gSaveTime and gSkinFile.
void LoadOptions(SharedState& state);

}  // namespace vantrel
