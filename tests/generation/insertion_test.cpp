#include "support/fixture.h"

namespace vantrel {
namespace {

using InsertionTest = AddInTest;

TEST_F(InsertionTest, OutsideAProcedureOrACodeWindowThereIsOnlyAMessage) {
    auto& module = AddModule(L"Dim n\nSub A()\nEnd Sub");
    const auto expectOnly = [&](const wchar_t* message, std::initializer_list<ToolBarIndex> commands) {
        for (const auto id : commands) {
            screen.messages.clear();
            Click(id);
            EXPECT_EQ(screen.messages, (std::vector<ShownMessage>{{message, 16448, L"Coding Vantrel V1.10"}}))
                << id;
        }
    };
    expectOnly(L"请在有效函数或者过程中使用本功能！",
               {i_CodeIF, i_CodeFOR, i_CodeWHILE, i_CodeSELECT, i_CodeError, i_CodeMsgBox, i_CodeCondition,
                i_FunComments});
    PutCursor(3);
    ide->SetFocus(*ide->immediateWindow);
    expectOnly(L"请在有效函数或者过程中使用本功能！", {i_CodeIF});
    expectOnly(L"请在代码窗口中使用本功能！",
               {i_ProComments, i_BlockComments, i_BlockUnComments, i_BlockEditFlag});
    EXPECT_FALSE(module.isDirty);
    EXPECT_EQ(screen.dialogsShown, 0);
}

TEST_F(InsertionTest, ABlockGoesInBeforeTheCursorAndIsIndented) {
    const std::pair<ToolBarIndex, std::wstring> blocks[] = {
        {i_CodeFOR, L"   For [counter] = [start] To [end]\n      '循环体代码\n\n\n   Next"},
        {i_CodeWHILE, L"   While [Condition]\n      '循环体代码\n\n\n   Wend"},
        {i_CodeIF,
         L"   If [condition] Then\n      '条件成立代码\n\n\n   ElseIf [condition] Then\n      "
         L"'条件成立代码\n\n\n"
         L"   Else\n      '条件不成立代码\n\n\n   End If"},
        {i_CodeSELECT,
         L"   Select Case [testexpression]\n   Case [expressionlist1]\n      '条件成立代码\n\n\n"
         L"   Case [expressionlist2]\n      '条件成立代码\n\n\n   Case Else\n      '默认条件代码\n\n\n   End "
         L"Select"},
    };
    for (const auto& [id, block] : blocks) {
        auto& module = AddModule(L"Sub A()\nx\nEnd Sub");
        PutCursor(2);
        Click(id);
        EXPECT_EQ(Code(), L"Sub A()\n\n" + block + L"\n\n   x\nEnd Sub");
        EXPECT_EQ(module.pane->selection.startLine, 2);
    }
}

TEST_F(InsertionTest, TheErrorHandlerWrapsAContinuedProcedure) {
    AddModule(L"Function F(a, _\nb) ' no Sub\nx\nEnd Function ' F\n");
    Click(i_CodeError);
    EXPECT_EQ(Code(),
              LR"(REM <CodeVantrel>
#Const DebugMode = False
REM <\CodeVantrel>
Function F(a, _
   b) ' no Sub
   REM <CodeVantrel>
   On error goto ErrHandle
   REM <\CodeVantrel>
   x

   REM <CodeVantrel>
   Exit Function
ErrHandle:
#If DebugMode = True Then
   MsgBox "错误号: " & Err.Number & vbCrLf & _
   "错误描述: " & Err.Description & vbCrLf & _
   "模块: Module1" & vbCrLf & _
   "过程: F" & vbCrLf & _
   "代码行:" & Erl
#End If
   Resume Next
   REM <\CodeVantrel>

End Function ' F)");
}

// The code with each of our regions, and the empty lines around it, cut down to the region's first line.
std::wstring Outline(const std::wstring& code) {
    Texts kept;
    int intoRegion = 0;
    for (const auto line : Split(code, L"\n")) {
        if (intoRegion > 0 || Trim(line) == L"REM <CodeVantrel>") ++intoRegion;
        if (intoRegion == 2 || (intoRegion == 0 && !line.empty())) kept.emplace_back(line);
        if (Trim(line) == L"REM <\\CodeVantrel>") intoRegion = 0;
    }
    return Join(kept, L"|");
}

TEST_F(InsertionTest, TheErrorHandlerGoesIntoTheProcedureAtTheCursor) {
    const std::wstring on = L"   On error goto ErrHandle|";
    const std::tuple<std::wstring, std::vector<int>, std::wstring> cases[] = {
        {L"Sub A()\n100 End Sub: Rem x\nSub B()\ny\nEnd Sub",
         {2},
         L"Sub A()|" + on + L"   Exit Sub|100 End Sub: Rem x|Sub B()|y|End Sub"},
        {L"Property Get A()\nEnd Property",
         {2},
         L"Property Get A()|" + on + L"   Exit Property|End Property"},
        {L"Sub Z()\nEnd Sub\n#If VBA7 Then\nFunction A(p As LongPtr)\n#Else\nFunction A(p As _\nLong)\n#End "
         L"If\nx\nEnd Function",
         {3, 4, 6, 9, 10},
         L"Sub Z()|End Sub|#If VBA7 Then|Function A(p As LongPtr)|#Else|Function A(p As _|   Long)|#End If|" +
             on + L"   x|   Exit Function|End Function"},
        {L"#If A Then\n#If B Then\nSub A()\n#Else\nSub A(b)\n#End If\n#Else\nSub A(c)\n#End If\n#If C "
         L"Then\nx\n#End If\nEnd Sub",
         {3, 11},
         L"#If A Then|#If B Then|Sub A()|#Else|Sub A(b)|#End If|#Else|Sub A(c)|#End If|" + on +
             L"#If C Then|   x|#End If|   Exit Sub|End Sub"},
        {L"#If A Then\nSub A()\nx\nEnd Sub\n#Else\nSub A()\ny\nEnd Sub\n#End If",
         {6, 7, 8},
         L"#If A Then|Sub A()|x|End Sub|#Else|Sub A()|" + on + L"   y|   Exit Sub|End Sub|#End If"},
    };
    for (const auto& [code, cursorLines, expected] : cases) {
        for (const int line : cursorLines) {
            AddModule(code);
            PutCursor(line);
            MoveCursorOn(L"InsertLines");
            Click(i_CodeError);
            EXPECT_EQ(Outline(Code()), L"#Const DebugMode = False|" + expected) << line;
        }
    }
}

TEST_F(InsertionTest, AnErrorHandlerThatCannotBePlacedChangesNothing) {
    for (const wchar_t* code :
         {L"Sub A(): End Sub\nSub B()\nEnd Sub", L"Sub A()\nx\nSub B()\nEnd Sub", L"Sub A(x, _",
          L"Sub A()\nx 1: End Sub", L"Sub A()\n#If B Then\nEnd Sub\n#Else\nEnd Sub\n#End If"}) {
        AddModule(code);
        Click(i_CodeError);
        EXPECT_EQ(Code(), code);
        EXPECT_EQ(std::exchange(screen.messages, {}),
                  (std::vector<ShownMessage>{
                      {L"请在有效函数或者过程中使用本功能！", 16448, L"Coding Vantrel V1.10"}}));
    }
    auto& module = AddModule(L"Sub A()\nx\nEnd Sub");
    standin::Scriptable::observer = [insertions = 0](std::wstring_view member) mutable {
        if (member == L"InsertLines" && ++insertions == 1) throw Error(7, L"Out of memory");
    };
    Click(i_CodeError);
    EXPECT_FALSE(module.isDirty);
}

TEST_F(InsertionTest, TheErrorHandlerDefinesDebugModeOnlyOnce) {
    const std::pair<std::wstring, bool> cases[] = {
        {L"  #Const DebugMode = True", true},  {L"#const\tdebugmode=1 ' on", true},
        {L"' #Const DebugMode = True", false}, {L"#Const DebugMode2 = True", false},
        {L"Const DebugMode = 1", false},
    };
    for (const auto& [line, defines] : cases) {
        AddModule(line + L"\nSub A()\nEnd Sub");
        PutCursor(3);
        Click(i_CodeError);
        Click(i_CodeError);
        EXPECT_TRUE(Outline(Code()).starts_with((defines ? L"" : L"#Const DebugMode = False|") + line +
                                                L"|Sub A()|   On"))
            << ToUtf8(Code());
    }
}

TEST_F(InsertionTest, TheHeaderAndTheIndentingGoToTheSecondProcedureOfAName) {
    const std::wstring first = L"#If A Then\nSub A(a)\nx\nEnd Sub\n#Else\n";
    AddModule(first + L"Sub A(b)\ny\n End Sub ' A\n#End If\nSub B()\nz\nEnd Sub");
    PutCursor(7);
    Click(i_SubCodeFormat);
    Click(i_FunComments, [](Form&) {});
    EXPECT_TRUE(Code().starts_with(first + L"\n'/*"));
    EXPECT_NE(Code().find(L"'            b\n"), std::wstring::npos);
    EXPECT_TRUE(Code().ends_with(L"*/\n\nSub A(b)\n   y\nEnd Sub ' A\n#End If\nSub B()\nz\nEnd Sub"));
}

TEST_F(InsertionTest, TheProcedureHeaderDescribesTheDeclaration) {
    AddModule(L"' old\nFunction Sum(a() As Long, _\n  b) As Long\nEnd Function");
    PutCursor(4);
    Click(i_FunComments, [](Form& box) {
        EXPECT_EQ(box.Controls()[0]->Text(), L"请输入函数Sum的功能描述：");
        box.Controls()[1]->SetText(L"求和");
        box.defaultButton->Click();
    });
    EXPECT_EQ(Code(),
              L"' old\n\n"
              L"'/**********************************函 数 名  : Sum*********************/\n"
              L"'功能描述:    求和\n'输入参数:    \n'            a() As Long\n'             _  b\n\n"
              L"'输出参数:    无\n'返 回 值:    Long\n'调用函数:\n'被调函数:\n'\n'修改历史:\n"
              L"'创建日期:    2010-05-17 14:03:09\n'作    者:    Li\n'修改方式:    新生成函数\n'/" +
                  std::wstring(70, L'*') + L"/\n\nFunction Sum(a() As Long, _\n  b) As Long\nEnd Function");
}

TEST_F(InsertionTest, TheModuleHeaderAddsOnlyTheOptionsThatAreMissing) {
    AddModule(L"");
    Click(i_ProComments, [](Form& box) { box.cancelButton->Click(); });
    const std::wstring top = L"'/" + std::wstring(74, L'*') +
                             L"\n'版权所有:Selvana\n'\n' ************************   模 块 名   "
                             L":Module1****************************\n"
                             L"'版 本 号:V1.0\n'作    "
                             L"者:Li\n'生成日期:2010-05-17\n'最近修改:\n'功能描述:\n'函数列表:\n'修改历史:\n"
                             L"'日    期:2010-05-17\n'修改人员:Li\n'修改内容: 生成\n'" +
                             std::wstring(78, L'*') +
                             L"/\n'\n'/*----------------------------------------------*\n"
                             L"' * VB环境参量的设置(如：Option Private)         *\n";
    const std::wstring boxEnd = L"' *----------------------------------------------*/\n";
    EXPECT_TRUE(Code().starts_with(top + L"Option Explicit \nOption Base 0 \nOption Compare Binary \n" +
                                   boxEnd + L"'\n"));
    EXPECT_TRUE(Code().ends_with(L"' * 常量定义" + std::wstring(37, L' ') + L"*\n" + boxEnd));
    EXPECT_EQ(std::ranges::count(Code(), L'\n'), 54);

    AddModule(L"option explicit ' always\n' Option Base 1\nOption Compare Text");
    Click(i_ProComments, [](Form&) {});
    EXPECT_TRUE(Code().starts_with(top + L"Option Base 0 \n" + boxEnd));
}

std::wstring Marked(const std::wstring& verb, const std::wstring& block) {
    const std::wstring rule = L"'" + std::wstring(40, L'=') + L"\n", reason = L"：修改问题（问题号:Dnnnn）\n";
    return rule + L"'" + verb + L"时间：2010-05-17 14:03:09\n'" + verb + L"人员：Li\n'" + verb + L"原因" +
           reason + rule + block + rule + L"'" + verb + L"结束" + reason + rule;
}

TEST_F(InsertionTest, BlockMarksTakeTheEndLineOnlyWhenTheColumnsDiffer) {
    const std::tuple<ToolBarIndex, standin::Selection, std::wstring> cases[] = {
        {i_BlockComments, {2, 1, 4, 1}, L"a\n" + Marked(L"删除", L"'\n' 'b'\n") + L"c"},
        {i_BlockComments, {2, 1, 2, 1}, L"a\n" + Marked(L"删除", L"") + L"\n 'b'\nc"},
        {i_BlockEditFlag, {1, 1, 3, 2}, Marked(L"修改", L"a\n\n 'b'\n") + L"c"},
        {i_BlockUnComments, {1, 1, 4, 2}, L"a\n\n  b'\nc"},
    };
    for (const auto& [id, selection, expected] : cases) {
        AddModule(L"a\n\n 'b'\nc");
        Select(selection);
        Click(id);
        EXPECT_EQ(Code(), expected);

        AddModule(L"Sub A()\nx\ny\nEnd Sub");
        Select({2, 1, 3, 1});
        Click(id);
        EXPECT_TRUE(Code().ends_with(L"\n   y\nEnd Sub")) << "The procedure is re-indented.";
    }
}

}  // namespace
}  // namespace vantrel
