/*
 * Clicks the two formatting commands in a simulated IDE and compares the module's text afterwards.
 * One command works on the whole module, the other on the procedure at the cursor.
 */
#include "support/fixture.h"

namespace vantrel {
namespace {

using FormatCommandTest = AddInTest;

TEST_F(FormatCommandTest, TheModuleCommandWritesOnlyTheLinesThatChange) {
    auto& module = AddModule(L"Sub A()\nAttribute A.VB_UserMemId = 0\nx\n  End Sub");
    ide->SetFocus(*ide->immediateWindow);
    Click(i_CodeFormat);
    module.SaveAs(module.fileName);
    EXPECT_EQ(projectFiles[module.fileName],
              "Sub A()\r\nAttribute A.VB_UserMemId = 0\r\n   x\r\nEnd Sub\r\n");

    // A second run over formatted text must write nothing, or the module just saved would be dirty
    // again.
    Click(i_CodeFormat);
    EXPECT_FALSE(module.isDirty);
}

TEST_F(FormatCommandTest, TheProcedureCommandStaysWithinTheAccessorAtTheCursor) {
    const std::wstring code =
        L" Dim n\nProperty Get P()\nx\nEnd Property\nProperty Let P(v)\ny\nEnd Property\nSub A()\nz";
    auto& module = AddModule(code);
    Click(i_SubCodeFormat);
    // The cursor is in a procedure now, but the focus is in the immediate window, so the click
    // must change nothing.
    PutCursor(6);
    ide->SetFocus(*ide->immediateWindow);
    Click(i_SubCodeFormat);
    EXPECT_EQ(Code(), code);
    EXPECT_TRUE(screen.messages.empty());

    Show(module);
    Select({6, 2, 7, 3});
    MoveCursorOn(L"ReplaceLine");
    Click(i_SubCodeFormat);
    EXPECT_EQ(
        Code(),
        L" Dim n\nProperty Get P()\nx\nEnd Property\nProperty Let P(v)\n   y\nEnd Property\nSub A()\nz");
    EXPECT_EQ(module.pane->selection, (standin::Selection{6, 2, 7, 3}));

    // Sub A has no End Sub, and its body is indented all the same.
    PutCursor(8);
    Click(i_SubCodeFormat);
    EXPECT_TRUE(Code().ends_with(L"Sub A()\n   z"));
}

}  // namespace
}  // namespace vantrel
