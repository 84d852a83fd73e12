#include "common/settings.h"

#include <cmath>
#include <cstdint>

namespace vantrel {

std::wstring Setting::Read(const Services& services, const std::wstring& fallback) const {
    return services.settings.Read(section, key).value_or(fallback);
}

int Setting::ReadNumber(const Services& services) const {
    if (const auto number = services.environment.ParseLocalNumber(Read(services))) {
        const double rounded = std::nearbyint(*number);  // A half goes to the even neighbour.
        if (rounded >= INT16_MIN && rounded <= INT16_MAX) return static_cast<int>(rounded);
    }
    return std::stoi(defaultValue);
}

void Setting::Write(const Services& services, const std::wstring& value) const {
    services.settings.Write(section, key, value);
}

void LoadOptions(SharedState& state) {
    state.gTimeRecord = setting::kTimeRecord.ReadFlag(state);
    state.gAutoSave = setting::kAutoSave.ReadFlag(state);

    const int minutes = setting::kSaveTime.ReadNumber(state);
    state.gSaveTime = 60 * (minutes >= 1 ? minutes : std::stoi(setting::kSaveTime.defaultValue));

    state.gSkinFile = setting::kSkin.Read(state);
    if (state.gSkinFile.empty()) state.gSkinFile = state.environment.AddInFolder() + L"\\Skins\\MainForm.skn";
}

}  // namespace vantrel
