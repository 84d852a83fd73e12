// What the dialogs have in common: font, place on the screen and skin.
#pragma once

#include <optional>
#include <string>

#include "common/shared_state.h"
#include "platform/form.h"

namespace vantrel {

inline Font KaiTi(double points) {
    return {L"楷体_GB2312", points, false};
}

inline Font KaiTiBold(double points) {
    return {L"楷体_GB2312", points, true};
}

// Nothing for a file that is missing or damaged. Skins/MainForm.skn describes the format.
std::optional<Skin> LoadSkin(const FileSystem& files, const std::wstring& file);

// Centres a dialog on the screen and gives it the current skin.
void InitForm(const SharedState& state, Form& form);

// Asks for one line of text; empty if the user cancels.
std::wstring InputBox(const SharedState& state, const std::wstring& prompt, const std::wstring& title);

}  // namespace vantrel
