// The options dialog. The names and the skin take effect at once, the rest at the next connection.
#pragma once

#include "common/dialogs.h"

namespace vantrel {

class frmOption : public Form {
public:
    explicit frmOption(SharedState& state);

    Frame Frame1{*this, L"项目自动保存", {120, 120, 2652, 1212}, KaiTiBold(9)};
    CheckBox Check1{*this, L"功能项打开", {360, 480, 1692, 252}, KaiTiBold(9)};
    Label SkinLabel3{*this, L"每隔", {360, 900, 372, 264}, KaiTiBold(7.5)};
    TextBox Text3{*this, {720, 840, 288, 288}, KaiTiBold(7.5)};
    UpDown UpDown1{*this, {1005, 840, 240, 285}, Text3, 1, 99};
    Label SkinLabel4{*this, L"分钟保存一次", {1320, 900, 1092, 264}, KaiTiBold(7.5)};
    Frame Frame2{*this, L"设计时间自动保存", {2880, 120, 2172, 1212}, KaiTiBold(9)};
    CheckBox Check2{*this, L"功能项打开", {3120, 480, 1452, 252}, KaiTiBold(9)};
    Button cmdZapDatabase{*this, L"清空度量数据", {3120, 840, 1815, 375}};
    Label SkinLabel1{*this, L"程序员姓名", {120, 1560, 1335, 375}};
    TextBox Text1{*this, {1560, 1560, 3012, 348}};
    Label SkinLabel2{*this, L"公司名称", {120, 2040, 1215, 375}};
    TextBox Text2{*this, {1560, 2040, 3012, 348}};
    Label SkinLabel5{*this, L"系统外观", {120, 2520, 1215, 375}};
    Button cmdModify{*this, L"更改", {1560, 2520, 1695, 375}, KaiTiBold(9)};
    Button Command1{*this, L"接受", {1320, 3240, 1212, 372}};
    Button Command2{*this, L"取消", {3000, 3240, 1200, 372}};

private:
    std::wstring SelectSkinFile() const;
    void ChangeSkin();
    void EmptyMetrics() const;
    void Accept();

    SharedState& m_state;
};

}  // namespace vantrel
