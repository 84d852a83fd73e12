// The dialog in which a MsgBox statement is composed.
#pragma once

#include "common/shared_state.h"
#include "platform/form.h"

namespace vantrel {

class frmMsgBuilder : public Form {
public:
    explicit frmMsgBuilder(const SharedState& state);

    std::wstring strCode;  // Empty unless the user has accepted.

    Label SkinLabel1{*this, L"标题", {150, 195, 600, 270}};
    TextBox txtTitle{*this, {780, 150, 6270, 330}};
    Label SkinLabel2{*this, L"描述", {150, 645, 600, 270}};
    TextBox txtPrompt{*this, {780, 600, 6270, 330}};
    Frame fraIcon{*this, L"图标", {150, 1080, 2100, 2550}};
    OptionGroup optIcon{*this, {300, 1380, 1800, 1500}};
    Frame fraButton{*this, L"按钮", {2370, 1080, 2820, 2550}};
    OptionGroup optButton{*this, {2520, 1380, 2580, 1800}};
    CheckBox Check1{*this, L"Help", {2520, 3180, 2580, 300}};
    Frame fraTest{*this, L"按钮检测", {5310, 1080, 1740, 2550}};
    OptionGroup optTest{*this, {5460, 1380, 1440, 2100}};
    Frame fraDefault{*this, L"默认按钮", {150, 3720, 2100, 1620}};
    OptionGroup optDefault{*this, {300, 4020, 1800, 1200}};
    Frame fraStyle{*this, L"按钮风格", {2370, 3720, 2820, 1620}};
    OptionGroup optStyle{*this, {2520, 4020, 2580, 600}};
    Button Command1{*this, L"预览", {5310, 3870, 1740, 390}};
    Button Command2{*this, L"接    受", {5310, 4410, 1740, 390}};
    Button Command3{*this, L"取消", {5310, 4950, 1740, 390}};

private:
    struct Style {
        int number = 0;
        std::wstring expression;
    };

    Style GetMsgBoxStyle() const;
    void Accept();
};

}  // namespace vantrel
