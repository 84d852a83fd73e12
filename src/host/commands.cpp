#include "host/commands.h"

#include <algorithm>

#include "host/connect.h"

namespace vantrel {
namespace {

constexpr bool kGroup = true;

// clang-format off
constexpr Command kCommands[] = {
    {i_SetOption, L"mnuSet", &Connect::mnuSet_Click, 104, popOption,
        {L"选项[&S]..."}, {L"选项设置"}},
    {i_About, L"mnuAbout", &Connect::mnuAbout_Click, 105, popOption,
        {L"关于本软件[&A]..."}, {L"关于本软件...", kGroup}},

    {i_ProComments, L"mnuProComments", &Connect::mnuProComments_Click, 111, popComments,
        {L"添加模块头注释[&M]"}, {L"添加模块头注释", kGroup}},
    {i_FunComments, L"mnuFunComments", &Connect::mnuFunComments_Click, 125, popComments,
        {L"添加函数头注释[&H]"}, {L"添加函数头注释"}},
    {i_BlockComments, L"mnuBlockComments", &Connect::mnuBlockComments_Click, 126, popComments,
        {L"标记程序块删除[&D]", kGroup}, {L"标记程序块删除", kGroup}},
    {i_BlockUnComments, L"mnuBlockUnComments", &Connect::mnuBlockUnComments_Click, 127, popComments,
        {L"撤销程序块删除[&U]"}, {L"撤销程序块删除"}},
    {i_BlockEditFlag, L"mnuBlockEditFlag", &Connect::mnuBlockEditFlag_Click, 133, popComments,
        {L"程序块修改注释[&E]", kGroup}, {L"程序块修改注释"}},

    {i_CodeFOR, L"mnuCodeFOR", &Connect::mnuCodeFOR_Click, 113, popStdCode,
        {L"F&OR循环"}, {L"For", kGroup}},
    {i_CodeWHILE, L"mnuCodeWHILE", &Connect::mnuCodeWHILE_Click, 132, popStdCode,
        {L"&WHILE循环块"}, {L"While"}},
    {i_CodeIF, L"mnuCodeIF", &Connect::mnuCodeIF_Click, 114, popStdCode,
        {L"&IF块"}, {L"If"}},
    {i_CodeSELECT, L"mnuCodeSELECT", &Connect::mnuCodeSELECT_Click, 130, popStdCode,
        {L"S&ELECT块"}, {L"Select"}},
    {i_CodeError, L"mnuCodeError", &Connect::mnuCodeError_Click, 124, popStdCode,
        {L"E&rror处理块"}, {L"On Error Goto"}},
    {i_CodeCondition, L"mnuCodeCondition", &Connect::mnuCodeCondition_Click, 131, popStdCode,
        {L"组合条件判断语句[&C]...", kGroup}, {L"组合条件设计", kGroup}},
    {i_CodeMsgBox, L"mnuCodeMsgBox", &Connect::mnuCodeMsgBox_Click, 117, popStdCode,
        {L"&MsgBox语句构造..."}, {L"MsgBox语句设计"}},
    {i_CodeFormat, L"mnuCodeFormat", &Connect::mnuCodeFormat_Click, 110, popStdCode,
        {L"程序代码自动缩排[&F]", kGroup}, {L"程序代码自动缩排", kGroup}},
    {i_SubCodeFormat, L"mnuSubCodeFormat", &Connect::mnuSubCodeFormat_Click, 129, popStdCode,
        {L"本过程/函数代码自动缩排[&S]"}, {L"本过程/函数代码自动缩排"}},

    {i_FormDesignCodeCopy, L"mnuFormDesignCodeCopy", &Connect::mnuFormDesignCodeCopy_Click, 119, popFormDesign,
        {L"连代码拷贝[&C]..."}, {L"连代码拷贝", kGroup}},
    {i_FormDesignCodePaste, L"mnuFormDesignCodePaste", &Connect::mnuFormDesignCodePaste_Click, 120, popFormDesign,
        {L"连代码粘贴[&P]..."}, {L"连代码粘贴"}},
    {i_FormDesignTabOrder, L"mnuFormDesignTabOrder", &Connect::mnuFormDesignTabOrder_Click, 118, popFormDesign,
        {L"控件Tab顺序[&O]...", kGroup}, {L"控件Tab顺序"}},

    {i_ControlCheck, L"mnuControlCheck", &Connect::mnuControlCheck_Click, 116, popCodeCheck,
        {L"控件命名规范检视[&C]..."}, {L"控件命名规范检视", kGroup}},
    {i_CodeCheck, L"mnuCodeCheck", &Connect::mnuCodeCheck_Click, 115, popCodeCheck,
        {L"变量命名规范检视[&V]..."}, {L"变量命名规范检视"}},

    {i_ControlCheckInForm, L"mnuControlCheckInForm", &Connect::mnuControlCheckInForm_Click, 116, popControlCheck,
        {L"控件命名规范检视[&C]..."}},
    {i_CodeCheckInForm, L"mnuCodeCheckInForm", &Connect::mnuCodeCheck_Click, 115, popControlCheck,
        {L"变量命名规范检视[&V]..."}},

    {i_ClearImm, L"mnuClearImm", &Connect::mnuClearImm_Click, 123, popImmediate,
        {L"清除立即窗口内容[&C]...", kGroup}},

    {i_CodeMeasure, L"mnuCodeMeasure", &Connect::mnuCodeMeasure_Click, 106, popMeasure,
        {L"代码规模度量[&M]..."}, {L"代码规模度量", kGroup}},
    {i_EffortMeasure, L"mnuEffortMeasure", &Connect::mnuEffortMeasure_Click, 107, popMeasure,
        {L"工作量度量[&E]...", kGroup}, {L"工作量度量"}},
    {i_ProduceMeasure, L"mnuProduceMeasure", &Connect::mnuProduceMeasure_Click, 128, popMeasure,
        {L"各项目代码生产效率度量[&E]..."}, {L"各项目代码生产效率度量"}},
    {i_TimeRecPlay, L"mnuTimeRecPlay", &Connect::mnuTimeRecPlay_Click, 108, popMeasure,
        {L"当前时间记录状态为开启态[&P]..."}, {}, L"当前时间记录状态为关闭态[&P]..."},

    {i_IDECloseAll, L"mnuIDECloseAll", &Connect::mnuIDECloseAll_Click, 102, popIDE,
        {L"关闭所有窗口[&M]"}, {L"关闭所有窗口", kGroup}},
    {i_IDECloseAllExceptMe, L"mnuIDECloseAllExceptMe", &Connect::mnuIDECloseAllExceptMe_Click, 102, popIDE,
        {L"关闭除了当前窗口的所有窗口[&U]"}},
    {i_IDECloseDesign, L"mnuIDECloseDesign", &Connect::mnuIDECloseDesign_Click, 122, popIDE,
        {L"关闭所有设计窗口[&D]"}},
    {i_IDECloseCodePane, L"mnuIDECloseCodePane", &Connect::mnuIDECloseCodePane_Click, 121, popIDE,
        {L"关闭所有代码窗口[&C]"}},
    {i_IDETips, L"mnuIDETips", &Connect::mnuIDETips_Click, 103, popIDE,
        {L"程序收藏[&P]...", kGroup}, {L"程序收藏"}},
    {i_IDEAutoSave, L"mnuIDEAutoSave", &Connect::mnuIDEAutoSave_Click, 100, popIDE,
        {L"自动保存功能开启[&S]"}, {}, L"自动保存功能关闭[&S]"},
};
// clang-format on

}  // namespace

const std::array<PopupEntry, kPopupCount> kPopups = {{
    {L"IDE功能扩展[&X]", L"Code Window", 10, false},
    {L"代码度量和分析[&E]", L"Code Window", 10, false},
    {L"代码检视[&I]", L"Code Window", 10, false},
    {L"控件检查[&I]", L"Controls", 4, kGroup},
    {L"表单设计[&D]", L"Controls", 4, kGroup},
    {L"产生标准代码[&S]", L"Code Window", 10, false},
    {L"产生程序注释[&R]", L"Code Window", 10, false},
    {L"功能选项[&O]", L"Code Window", 10, kGroup},
    {L"清除立即窗口内容[&C]", L"Immediate Window", 4, kGroup},
}};

std::span<const Command> Commands() {
    return kCommands;
}

const Command* FindCommand(int id) {
    // These two only repeat other commands in the designer's menu.
    if (id == i_CodeCheckInForm || id == i_ControlCheckInForm) return nullptr;
    const Command* found = std::ranges::find(kCommands, id, &Command::id);
    return found == std::end(kCommands) ? nullptr : found;
}

}  // namespace vantrel
