/*
 * Checks variable and control names against the rules in VarNameStandard and ControlNameStandard.
 * The tests change rules by SQL, put code or controls into the IDE, run a check and compare the
 * result as flat text. A variable finding reads module, procedure, line, name and type; it stays
 * in the tool window, where it can be sorted and clicked, while control findings appear in a
 * dialog.
 */
#include "inspection/frm_control_name.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

struct NamingTest : AddInTest {
    Texts Findings() const { return Flatten(codeRule->ListView1.Rows()); }
};

TEST_F(NamingTest, VariablesAreCheckedAgainstTheFirstRuleForTheirType) {
    Click(i_CodeCheck);
    EXPECT_FALSE(state.gwinCodeRule.Visible());

    // The first Integer rule is switched off and a second, active one added. As the first one
    // decides, n As Integer is not reported.
    Query(L"UPDATE VarNameStandard SET [Check] = 0 WHERE VarName = 'Integer'");
    Query(L"INSERT INTO VarNameStandard VALUES ('Integer', 'i', 1), ('O''Neil', ' o ', 1)");
    // lngCount passes but LngX does not, so case counts in a prefix. Both comment forms are
    // skipped without mistaking Remark for Rem, and the unfinished "t As" is ignored.
    AddModule(
        LR"(Dim lngCount As Long, count As long, LngX As Long
Dim n As Integer, f As Form, arr() As Long, c As New Collection
' Dim x As Long
Rem Dim x As Long
Remark As String
Dim q As O'Neil, t As
Function Save(ByVal name As String) As Long
Dim last As Long)");
    Click(i_CodeCheck);
    Click(i_CodeCheckInForm);
    EXPECT_TRUE(state.gwinCodeRule.Visible());
    // Two checks have run by now, so the second must replace the rows of the first.
    EXPECT_EQ(Findings(),
              (Texts{L"Module1||1|count|long", L"Module1||1|LngX|Long", L"Module1||2|c|Collection",
                     L"Module1||5|Remark|String", L"Module1||6|q|O'Neil", L"Module1|Save|7|name|String",
                     L"Module1|Save|8|last|Long"}));

    ide->Select(nullptr);
    Click(i_CodeCheck);
    ASSERT_EQ(Findings().size(), 7u);
    // Without a selected component the code is still checked, but the module column stays empty.
    EXPECT_EQ(Findings().back(), L"|Save|8|last|Long");
}

TEST_F(NamingTest, FindingsSortAndLeadToTheirLineUntilAnotherComponentIsActivated) {
    auto& module = AddModule(std::wstring(8, L'\n') + L"Dim b As Long\nDim C As Long\nDim a As Long");
    Select({9, 2, 10, 3});
    MoveCursorOn(L"Lines");
    Click(i_CodeCheck);
    EXPECT_EQ(module.pane->selection, (standin::Selection{9, 2, 10, 3}));
    ListView& list = codeRule->ListView1;
    const auto clickHeader = [&](int column) {
        list.onColumnClick(column);
        return list.Rows()[0][3] + list.Rows()[1][3] + list.Rows()[2][3];
    };
    // The first click sorts downwards and by value: 11, 10, 9. As text, 9 would come first.
    EXPECT_EQ(clickHeader(2), L"aCb");
    EXPECT_EQ(clickHeader(2), L"bCa");
    // Case is ignored; otherwise C would come last when sorting downwards.
    EXPECT_EQ(clickHeader(3), L"Cba");
    list.onItemClick(0);
    EXPECT_EQ(module.pane->wantedTopLine, 10);

    ide->RemoveProject();
    // The finding's module is gone with the project, and clicking it must do no harm.
    EXPECT_NO_THROW(list.onItemClick(0));
    ide->OpenProject(L"C:\\P\\P.vbp");
    AddModule(L"");
    EXPECT_TRUE(Findings().empty());
}

TEST_F(NamingTest, ControlsAreListedLatestFirstAboveTheirCount) {
    const auto expectReport = [&](Texts rows) {
        rows.insert(rows.begin(), L"控件名称|控件类型|建议命名方式");
        Click<frmControlName>(i_ControlCheckInForm, [&](auto& dialog) {
            EXPECT_EQ(Flatten(dialog.MSFlexGrid1), rows);
            dialog.cmdExport.Click();  // Cancelled.
        });
    };
    expectReport({L"||"});
    AddModule(L"");
    expectReport({L"命名不规范总数|0|"});

    Query(L"UPDATE ControlNameStandard SET [Check] = 0 WHERE ClassName = 'Label'");
    AddForm(ControlBlock(L"CommandButton cmdOK", L"") + ControlBlock(L"CommandButton Command1", L"") +
            ControlBlock(L"TextBox Text1", L"Index=0") + ControlBlock(L"TextBox Text1", L"Index=1") +
            ControlBlock(L"Label Label1", L"") + ControlBlock(L"x'or''=' Odd", L""));
    // Members of a control array are reported one by one. Label1 is missing because its rule is
    // off, and the odd class because it has no rule.
    expectReport({L"Text1|TextBox|txtText1", L"Text1|TextBox|txtText1", L"Command1|CommandButton|cmdCommand1",
                  L"命名不规范总数|3|"});
    EXPECT_EQ(screen.fileDialogTitle, L"Open CSV File");
    EXPECT_TRUE(files.contents.empty());
}

}  // namespace
}  // namespace vantrel
