#include "support/fixture.h"

namespace vantrel {
namespace {

struct CopyWithCodeTest : AddInTest {
    void CopyAndPaste(standin::Component& form, const std::wstring& control, int index = -1) {
        form.designer->selection = {form.designer->Find(control, index)};
        Click(i_FormDesignCodeCopy);
        Click(i_FormDesignCodePaste);
    }
};

TEST_F(CopyWithCodeTest, OnlyEventProceduresAreCopiedAndOnlyTheirBodies) {
    const std::wstring code =
        LR"(Private Sub cmdOK_Click()
   cmdOK.Enabled = False

End Sub ' done
Private Sub cmdOK_Click_Log()
   Log
End Sub
Private Sub cmdOK_Reset()
   Reset
End Sub
Private Function cmdOK_GotFocus()
End Function
Private Sub cmdOK_KeyDown(KeyCode As Integer, _
                          Shift As Integer)
   Beep: End Sub)";
    CopyAndPaste(AddForm(ControlBlock(L"CommandButton cmdOK", L"TabIndex=0"), code), L"cmdOK");
    EXPECT_EQ(
        Code(),
        code +
            L"\n\nPrivate Sub Command1_Click()\n   cmdOK.Enabled = False\n\n\nEnd Sub\n\n"
            L"Private Sub Command1_KeyDown(KeyCode As Integer, Shift As Integer)\n   Beep: \n\nEnd Sub");
}

TEST_F(CopyWithCodeTest, TheBodyMayShareALineWithTheDeclarationOrTheEnd) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"\nGoTo 100\n100 End Sub", L"GoTo 100\n100 \n"},
        {L"\nx\nEnd Sub: Rem x", L"x\n"},
        {L": If a Then b: c ' why\nd\nEnd Sub", L"If a Then b: c ' why\nd\n"},
        {L": x = \":\": End Sub", L"x = \":\": \n"},
        {L": Save: Quit: End Sub", L"Save\nQuit\n"},  // At the start of a line, "Save:" would be a label.
        {L": End Sub", L""},
    };
    for (const auto& [rest, body] : cases) {
        const std::wstring code = L"Sub A_Click()" + rest + L"\nSub B()\nEnd Sub";
        CopyAndPaste(AddForm(ControlBlock(L"CommandButton A", L""), code), L"A");
        EXPECT_EQ(Code(), code + L"\n\nPrivate Sub Command1_Click()\n" + body + L"\nEnd Sub");
    }
}

TEST_F(CopyWithCodeTest, NoEventGetsASecondProcedure) {
    const std::wstring code =
        L"#If X Then\nSub A_Click()\na\nEnd Sub\n#Else\nSub A_Click()\nb\nEnd Sub\n#End If\n"
        L"Sub A_GotFocus()\nc\nEnd Sub\nSub B()\nEnd Sub\nSub command1_gotfocus()\nmine\nEnd Sub";
    auto& form = AddForm(ControlBlock(L"CommandButton A", L""), code);
    CopyAndPaste(form, L"A");
    const std::wstring once = Code();
    EXPECT_EQ(once, std::wstring(code).insert(code.find(L"Sub command1"),
                                              L"\nPrivate Sub Command1_Click()\na\n\nEnd Sub\n"));

    form.designer->DeleteSelected();
    Click(i_FormDesignCodePaste);
    EXPECT_NO_THROW(form.designer->Find(L"Command1"));
    EXPECT_EQ(Code(), once);
}

TEST_F(CopyWithCodeTest, AFailedPasteGivesTheOldSelectionNoCode) {
    auto& form =
        AddForm(ControlBlock(L"TextBox A", L"") + ControlBlock(L"TextBox B", L""), L"Sub A_Click()\nEnd Sub");
    form.designer->selection = {form.designer->Find(L"A")};
    Click(i_FormDesignCodeCopy);
    form.designer->selection = {form.designer->Find(L"B")};
    Refuse(L"Paste");
    Click(i_FormDesignCodePaste);
    EXPECT_FALSE(form.isDirty);
}

TEST_F(CopyWithCodeTest, TheNewProcedureMayGoInAboveItsSource) {
    CopyAndPaste(AddForm(ControlBlock(L"CommandButton Z", L""), L"Sub Z_Click()\na\nb\nEnd Sub"), L"Z");
    EXPECT_EQ(Code(), L"\nPrivate Sub Command1_Click()\na\nb\n\nEnd Sub\nSub Z_Click()\na\nb\nEnd Sub");
}

TEST_F(CopyWithCodeTest, AControlThatJoinsTheArrayGetsNoCode) {
    const std::wstring code = L"Sub A_Click(Index As Integer)\nx\nEnd Sub";
    auto& form = AddForm(ControlBlock(L"CommandButton A", L"Index=0"), code);
    CopyAndPaste(form, L"A", 0);
    EXPECT_NO_THROW(form.designer->Find(L"A", 1));
    EXPECT_EQ(Code(), code);
}

TEST_F(CopyWithCodeTest, TwoControlsAreRefused) {
    auto& form = AddForm(ControlBlock(L"TextBox A", L"") + ControlBlock(L"TextBox B", L""));
    form.designer->selection = form.designer->Controls();
    Click(i_FormDesignCodeCopy);
    Click(i_FormDesignCodePaste);
    EXPECT_EQ(screen.messages.at(0),
              (ShownMessage{L"该功能只支持一个控件的复制和粘贴！", 16400, L"VB Coding Vantrel"}));
    EXPECT_FALSE(form.isDirty);
}

}  // namespace
}  // namespace vantrel
