#include "generation/frm_condition.h"
#include "generation/frm_msg_builder.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

struct BuildersTest : AddInTest {
    standin::Component& module = AddModule(L"Sub A()\nEnd Sub");
    BuildersTest() { PutCursor(2); }

    // Below the conditions that are there.
    static void AddConditions(frmCondition& dialog, const Texts& conditions) {
        for (const std::wstring& condition : conditions) {
            dialog.MSFlexGrid1.SetCurrent({dialog.MSFlexGrid1.Rows() - 1, 1});
            dialog.txtCondition.SetText(condition);
            dialog.Command1.Click();
        }
    }

    static void Mark(frmCondition& dialog, int col) {
        dialog.MSFlexGrid1.SetCurrent({dialog.MSFlexGrid1.Rows() - 1, col});
        dialog.MSFlexGrid1.onDoubleClick();
        dialog.txtEdit.Select(0);
        dialog.Command3.SetFocus();
    }
};

TEST_F(BuildersTest, TheMsgBoxStatementShowsWhatThePreviewShowed) {
    Click<frmMsgBuilder>(i_CodeMsgBox, [](auto& dialog) { dialog.Command3.Click(); });
    EXPECT_FALSE(module.isDirty);

    Click<frmMsgBuilder>(i_CodeMsgBox, [](auto& dialog) {
        dialog.txtPrompt.SetText(L"Say \"Hi\"");
        dialog.txtTitle.SetText(L"\"");
        dialog.optIcon.Select(0);
        dialog.optButton.Select(2);
        dialog.optDefault.Select(1);
        dialog.optStyle.Select(1);
        dialog.optTest.Select(5);
        dialog.Check1.SetChecked(true);
        dialog.Command1.Click();
        dialog.Command2.Click();
    });
    Click<frmMsgBuilder>(i_CodeMsgBox, [](auto& dialog) { dialog.Command2.Click(); });
    EXPECT_EQ(screen.messages.at(0), (ShownMessage{L"Say \"Hi\"", 4 + 256 + 4096 + 16384, L"\""}));
    EXPECT_EQ(Code(),
              LR"(Sub A()
   If MsgBox("Say ""Hi""",VbYesNo or vbSystemModal or vbDefaultButton2 or vbMsgBoxHelpButton,"""") = vbYes Then

   End If
   Call MsgBox("",vbOKOnly or VbInformation or vbApplicationModal or vbDefaultButton1,"")
End Sub)");
}

TEST_F(BuildersTest, TheConditionIsTheDisjunctionOfTheMarkedColumns) {
    const std::tuple<Texts, std::vector<int>, std::wstring> cases[] = {
        {{L"x > 0"}, {1, 2}, L"If  ( not x > 0) or _ \r\nx > 0"},
        {{L"a", L"b"}, {2, 3}, L"If a and  ( not b) or _ \r\n ( not a) and b"},
        {{L"x", L"y", L"z"}, {4, 8}, L"If x and y and  ( not z) or _ \r\nx and y and z"},
        {{L"a Or b", L"(c)xor(d)"}, {2}, L"If (a Or b) and  ( not ((c)xor(d)))"},
        {{L"F(a Or b)", L" s = \" And \" & Order "}, {4}, L"If F(a Or b) and  s = \" And \" & Order "},
    };
    for (const auto& [conditions, marked, expected] : cases) {
        frmCondition dialog(state);
        AddConditions(dialog, conditions);
        for (const int col : marked) Mark(dialog, col);
        dialog.Command3.Click();
        EXPECT_EQ(dialog.strCode, expected + L" then\r\n\r\nElse\r\n\r\nEnd if");
    }
}

TEST_F(BuildersTest, TheTableRefusesWhatMakesNoSenseAndKeepsResultsInTheirColumns) {
    frmCondition dialog(state);
    Mark(dialog, 1);
    dialog.Command3.Click();
    AddConditions(dialog, {L"  "});
    ASSERT_EQ(screen.messages.size(), 2u);
    EXPECT_TRUE(screen.messages[0].text.ends_with(L"请在适当的结果行中选择\"True\""));
    EXPECT_EQ(screen.messages[1].text, L"你必须输入一个合法的条件，比如：(iA+5) > iD/7");
    EXPECT_FALSE(dialog.IsUnloaded());

    AddConditions(dialog, {L"a"});
    dialog.MSFlexGrid1.SetCurrent({1, 1});
    dialog.MSFlexGrid1.onDoubleClick();
    EXPECT_FALSE(dialog.txtEdit.Visible());
    dialog.txtCondition.SetText(L"b");
    dialog.Command1.Click();
    EXPECT_EQ(Flatten(dialog.MSFlexGrid1), (Texts{L"条件||||", L"b|0|1|0|1", L"a|0|0|1|1", L"结果|True|||"}));

    AddConditions(dialog, Texts(13, L"c"));
    EXPECT_EQ(std::pair(dialog.MSFlexGrid1.Rows(), dialog.MSFlexGrid1.Cols()), std::pair(16, 16385));
    EXPECT_EQ(screen.messages.size(), 2u);
}

TEST_F(BuildersTest, AConditionThatTheIdeRefusesIsReported) {
    for (const int marked : {26, 25}) {
        Click<frmCondition>(i_CodeCondition, [&](auto& dialog) {
            AddConditions(dialog, {L"a", L"b", L"c", L"d", L"e"});
            for (int col = 1; col <= marked; ++col) Mark(dialog, col);
            dialog.Command3.Click();
        });
        ASSERT_EQ(screen.messages.size(), 1u);
        EXPECT_TRUE(screen.messages[0].text.ends_with(L"Too many line continuations"));
        EXPECT_EQ(module.isDirty, marked == 25);
    }
}

}  // namespace
}  // namespace vantrel
