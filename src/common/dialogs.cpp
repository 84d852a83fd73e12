#include "common/dialogs.h"

#include <algorithm>

#include "platform/text.h"

namespace vantrel {
namespace {

constexpr size_t kMaxSkinBytes = 64 * 1024;

constexpr std::pair<std::wstring_view, std::optional<Color> Skin::*> kSkinKeys[] = {
    {L"Window", &Skin::window},       {L"Text", &Skin::text},     {L"Field", &Skin::field},
    {L"FieldText", &Skin::fieldText}, {L"Header", &Skin::header},
};

// #RRGGBB
std::optional<Color> ParseColor(std::wstring_view text) {
    if (text.size() != 7 || text[0] != L'#' ||
        text.find_first_not_of(L"0123456789ABCDEFabcdef", 1) != text.npos) {
        return std::nullopt;
    }
    const unsigned long rgb = std::stoul(std::wstring(text.substr(1)), nullptr, 16);
    return Rgb(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF);
}

bool ParseSkinLine(std::wstring_view line, Skin& skin) {
    const auto parts = Split(line, L"=");
    const auto* key = std::ranges::find_if(
        kSkinKeys, [&](const auto& entry) { return EqualsNoCase(entry.first, Trim(parts[0])); });
    if (parts.size() != 2 || key == std::end(kSkinKeys)) return false;
    return (skin.*key->second = ParseColor(Trim(parts[1]))).has_value();
}

class frmInputBox : public Form {
public:
    frmInputBox(const std::wstring& prompt, const std::wstring& title)
        : Form(title, {5400, 1740}, {L"宋体", 9}) {
        lblPrompt.SetText(prompt);
        cmdOK.onClick = [this] {
            answer = txtAnswer.Text();
            Unload();
        };
        cmdCancel.onClick = [this] { Unload(); };
        defaultButton = &cmdOK;
        cancelButton = &cmdCancel;
    }

    std::wstring answer;

private:
    Label lblPrompt{*this, {150, 150, 3900, 960}};
    TextBox txtAnswer{*this, {150, 1260, 5100, 330}};
    Button cmdOK{*this, L"确定", {4200, 150, 1050, 360}};
    Button cmdCancel{*this, L"取消", {4200, 600, 1050, 360}};
};

}  // namespace

std::optional<Skin> LoadSkin(const FileSystem& files, const std::wstring& file) {
    const std::wstring text =
        FromUtf8(ValueOr(std::string(), [&] { return files.Read(file, kMaxSkinBytes); }));
    Skin skin;
    for (std::wstring_view line : Split(text, L"\n")) {
        line = Trim(line, L" \t\r\uFEFF");
        if (!line.empty() && !line.starts_with(L';') && !ParseSkinLine(line, skin)) return std::nullopt;
    }
    if (skin == Skin{}) return std::nullopt;
    return skin;
}

void InitForm(const SharedState& state, Form& form) {
    const Size screen = state.screen.ScreenSize(), frame = state.screen.DialogFrame(),
               inner = form.InnerSize();
    form.position = {(screen.width - inner.width - frame.width) / 2,
                     (screen.height - inner.height - frame.height) / 2};
    form.ApplySkin(LoadSkin(state.files, state.gSkinFile).value_or(Skin{}));
}

std::wstring InputBox(const SharedState& state, const std::wstring& prompt, const std::wstring& title) {
    frmInputBox form(prompt, title);
    InitForm(state, form);
    state.screen.ShowModal(form);
    return form.answer;
}

}  // namespace vantrel
