#include "generation/frm_msg_builder.h"

#include <span>

#include "common/dialogs.h"
#include "generation/commands.h"
#include "generation/insertion.h"
#include "platform/text.h"

namespace vantrel {
namespace {

struct Choice {
    const wchar_t* caption;
    std::wstring_view constant;
    int number = 0;
};

constexpr Choice kIcons[] = {
    {L"NULL", L"", 0},
    {L"Information", L"VbInformation", 64},
    {L"Question", L"VbQuestion", 32},
    {L"Exclaimation", L"VbExclamation", 48},
    {L"Critical", L"VbCritical", 16},
};
constexpr Choice kButtons[] = {
    {L"OK", L"vbOKOnly", 0},
    {L"OK _ Cancel", L"VbOKCancel", 1},
    {L"Yes _ No", L"VbYesNo", 4},
    {L"Yes _ No _ Cancel", L"VbYesNoCancel", 3},
    {L"Abort _ Retry _ Ignore", L"VbAbortRetryIgnore", 2},
    {L"Retry _ Cancel", L"VbRetryCancel", 5},
};
constexpr Choice kTests[] = {
    {L"Ok", L"vbOK"},         {L"Cancel", L"vbCancel"}, {L"Abort", L"vbAbort"}, {L"Retry", L"vbRetry"},
    {L"Ignore", L"vbIgnore"}, {L"Yes", L"vbYes"},       {L"No", L"vbNo"},
};
constexpr Choice kModalities[] = {
    {L"Application", L"vbApplicationModal", 0},
    {L"System Wide", L"vbSystemModal", 4096},
};
constexpr Choice kDefaults[] = {
    {L"Button 1", L"vbDefaultButton1", 0},
    {L"Button 2", L"vbDefaultButton2", 256},
    {L"Button 3", L"vbDefaultButton3", 512},
    {L"Button 4", L"vbDefaultButton4", 768},
};
constexpr Choice kHelp{L"Help", L"vbMsgBoxHelpButton", kHelpButton};

void Offer(OptionGroup& group, std::span<const Choice> choices, int selected) {
    for (const Choice& choice : choices) group.InsertItem(group.ListCount(), choice.caption);
    group.Select(selected);
}

}  // namespace

frmMsgBuilder::frmMsgBuilder(const SharedState& state) : Form(L"对话框构造器", {7200, 5490}, KaiTi(10.5)) {
    InitForm(state, *this);
    Offer(optIcon, kIcons, 1);
    Offer(optButton, kButtons, 0);
    Offer(optTest, kTests, OptionGroup::kNone);
    Offer(optDefault, kDefaults, 0);
    Offer(optStyle, kModalities, 0);

    Command1.onClick = [this, &state] {
        state.screen.MsgBox(txtPrompt.Text(), GetMsgBoxStyle().number, txtTitle.Text());
    };
    Command2.onClick = [this] { Accept(); };
    Command3.onClick = [this] { Unload(); };
    defaultButton = &Command2;
    cancelButton = &Command3;
    txtTitle.SetFocus();
}

frmMsgBuilder::Style frmMsgBuilder::GetMsgBoxStyle() const {
    std::vector<Choice> choices = {kButtons[optButton.ListIndex()], kIcons[optIcon.ListIndex()],
                                   kModalities[optStyle.ListIndex()], kDefaults[optDefault.ListIndex()]};
    if (Check1.Checked()) choices.push_back(kHelp);

    Style style;
    for (const Choice& choice : choices) {
        if (choice.constant.empty()) continue;
        style.number += choice.number;
        style.expression.append(style.expression.empty() ? L"" : L" or ").append(choice.constant);
    }
    return style;
}

void frmMsgBuilder::Accept() {
    const std::wstring call = L"MsgBox(" + Quoted(txtPrompt.Text()) + L"," + GetMsgBoxStyle().expression +
                              L"," + Quoted(txtTitle.Text()) + L")";
    if (optTest.ListIndex() == OptionGroup::kNone) {
        strCode = L"Call " + call;
    } else {
        const std::wstring result(kTests[optTest.ListIndex()].constant);
        strCode = Join({L"If " + call + L" = " + result + L" Then", L"", L"End If"}, kCrLf);
    }
    Unload();
}

void InsertMsgBoxStatement(const SharedState& state) {
    if (!RequireProcedure(state)) return;
    frmMsgBuilder dialog(state);
    state.screen.ShowModal(dialog);
    if (dialog.strCode.empty()) return;

    const ide::CodePane pane = state.VBInst.ActiveCodePane();
    pane.CodeModule().InsertLines(pane.GetSelection().startLine, dialog.strCode);
    FormatCurrentProc(state);
}

}  // namespace vantrel
