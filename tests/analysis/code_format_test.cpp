/*
 * Checks where the formatter puts a line, given the lines before it. An engine takes one line at a
 * time and carries its level, three columns a step, from one to the next, so each pass or case
 * starts a new one. One helper runs a whole text through in several indentations; the other brings
 * the engine to a level, formats one line and reads the new level from a plain line after it.
 */
#include "analysis/code_format.h"

#include "support/fixture.h"

namespace vantrel {
namespace {

// The text must be what formatting leaves alone, and what it makes of the same lines indented anyhow.
void ExpectFormatted(std::wstring_view text) {
    for (const int scramble : {-1, 0, 7}) {
        CodeFormat engine;
        for (const auto line : Split(text, L"\n")) {
            const bool keep = scramble < 0 || Trim(line).empty();
            // Blank lines go in as they are. The others lose their indentation or get seven
            // columns, and gain a trailing space that the engine must remove.
            const auto input =
                keep ? std::wstring(line) : std::wstring(scramble, L' ').append(Trim(line)) + L" ";
            EXPECT_EQ(engine.FormatLine(input), line);
        }
    }
}

// The number 100 and the label Ex: stand in the margin while their statements keep columns 9 and
// 6, those of the blocks around them.
TEST(CodeFormatTest, IndentsAWholeFunction) {
    ExpectFormatted(
        LR"(Public Function CountPositive(a() As Long) As Long
   Dim i As Long, n As Long
   On Error GoTo ErrH
   For i = LBound(a) To UBound(a)
      If a(i) > 0 Then
         Select Case a(i)
         Case 1
            n = n + 1
         Case Else
            If a(i) > 100 Then n = n + 2
         End Select
      else
100      Debug.Print i
      End If
   Next i
#If DebugMode Then
   Debug.Print n
#End If

   Exit Function
ErrH:
   Do While n > 0
Ex:   n = n - 1
   Loop
End Function)");
}

struct Case {
    int before;
    const wchar_t* input;
    int column;  // -1: the line comes back as it went in.
    int after;
};

void ExpectCases(std::initializer_list<Case> cases) {
    for (const auto& [before, input, column, after] : cases) {
        SCOPED_TRACE(ToUtf8(input));
        CodeFormat engine;
        // The starting level is a column: 6 takes two Do lines.
        for (int level = 0; level < before; level += 3) engine.FormatLine(L"Do");
        // The input follows the spaces whole, so a leading tab in it must survive.
        EXPECT_EQ(engine.FormatLine(input), column < 0 ? input : std::wstring(column, L' ') + input);
        EXPECT_EQ(engine.FormatLine(L"x"), std::wstring(after, L' ') + L"x");
    }
}

// A stray End If does not take the level below 0. Declarations go to column 0 even from 6, and a
// Then with only a continuation behind it opens a block.
TEST(CodeFormatTest, MovesTheLevelByKeywords) {
    ExpectCases({
        {3, L"", -1, 3},
        {3, L"    ", -1, 3},
        {0, L"End If", 0, 0},
        {0, L"Case 1", 0, 3},
        {6, L"end if", 3, 3},
        {6, L"End  If", 3, 3},
        {6, L"Wend", 3, 3},
        {6, L"End", 6, 6},
        {3, L"If x Then y = 1", 3, 3},
        {3, L"If x And _", 3, 6},
        {3, L"If x Then _", 3, 6},
        {3, L"If x", 3, 6},
        {6, L"Private Declare Function F Lib \"k\" (a As Long) As Long", 0, 0},
        {6, L"Public Property Get Name() As String", 0, 3},
        {0, L"Private Type POINTAPI", 0, 3},
        {0, L"Public Enum E", 0, 3},
        {3, L"Type As Long", 3, 3},
        {3, L"End Type", 0, 0},
        {6, L"#If DEBUG Then", 0, 6},
        {6, L"#Else", 0, 6},
        {6, L"#ElseIf X Then", 6, 6},
        {3, L"\tx = 1", 3, 3},
    });
}

// Static and Property open a procedure only when the rest of the line declares one; otherwise the
// level of 6 stays.
TEST(CodeFormatTest, EveryKindOfDeclarationOpensAProcedure) {
    ExpectCases({
        {6, L"Friend Sub A()", 0, 3},
        {6, L"Friend Static Function F()", 0, 3},
        {6, L"Static Sub A()", 0, 3},
        {6, L"Property Let P(v)", 0, 3},
        {6, L"Friend Property Get P()", 0, 3},
        {6, L"Static n As Long", 6, 6},
        {6, L"Property = 1", 6, 6},
    });
}

// A comment after Then still leaves a block open, but RemoveItem is a statement, since Rem must be
// a whole word.
TEST(CodeFormatTest, StringsAndCommentsHoldNoKeywords) {
    ExpectCases({
        {3, L"' check the type here", 3, 3},
        {3, L"Rem the enum here", 3, 3},
        {3, L"\tRem the enum here", 3, 3},
        {3, L"MsgBox \"bad \"\" enum value\"", 3, 3},
        {3, L"If x Then ' note", 3, 6},
        {3, L"If x Then Rem note", 3, 6},
        {3, L"If x Then RemoveItem 1", 3, 3},
        {3, L"If s = \" then ' \" Then y ' and then", 3, 3},
        {3, L"End ' of it all", 3, 3},
        {0, L"Private Type T ' as before", 0, 3},
        {0, L"Private n As Long ' a property", 0, 0},
    });
}

// Openings and closings on the line are counted: two For take 3 to 9, from where Next j, i leads
// back to 3 and Next j only to 6.
TEST(CodeFormatTest, ABlockOnOneLineLeavesTheLevel) {
    ExpectCases({
        {3, L"For i = 1 To 3: x: Next", 3, 3},
        {3, L"Do: x: Loop Until y", 3, 3},
        {3, L"While a: Wend", 3, 3},
        {3, L"With a: .F b:=1: End With", 3, 3},
        {3, L"For i = 1 To 3: For j = 1 To 3: Next j, i", 3, 3},
        {3, L"For i = 1 To 3: For j = 1 To 3: Next j", 3, 6},
        {3, L"For i = 1 To 3: s = \": Next\"", 3, 6},
        {3, L"If x Then: y", 3, 3},
    });
}

// A labelled line comes back untouched but its statement still counts: Do after 10: takes the
// level from 6 to 9. Else is a keyword, and a dot or bracket before the colon rules a label out.
TEST(CodeFormatTest, OnlyANameOrANumberIsALabel) {
    ExpectCases({
        {3, L"ErrH:", -1, 3},
        {6, L"E:    x = 1", -1, 6},
        {3, L"Retry: x = 1", -1, 3},
        {9, L"100      x = 1", -1, 9},
        {6, L"10:   Do", -1, 9},
        {6, L"Else:", 3, 6},
        {6, L"Else:   x = 1", 3, 6},
        {3, L"d(\"a:   b\") = 1", 3, 3},
        {3, L"Me.Hide:   End", 3, 3},
    });
}

}  // namespace
}  // namespace vantrel
