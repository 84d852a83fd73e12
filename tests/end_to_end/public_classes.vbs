' Uses the add-in's public classes as a script would, without an IDE. Exits with 100 if all is well.
Option Explicit
Dim failures, engine, names, analyse, hook, tabOrder, connect, handled, cancel, name, index, parameters

Sub Expect(what, actual, expected)
    If actual <> expected Then
        WScript.Echo what & ": " & actual & " instead of " & expected
        failures = failures + 1
    End If
End Sub

failures = 0

Set engine = CreateObject("CodeVantrel.CodeFormat")
engine.FormatLine "Friend Sub A()"
Expect "FormatLine", engine.FormatLine("x = 1"), "   x = 1"

Set names = CreateObject("CodeVantrel.EnvInfor")
names.GetInfor
Expect "GetInfor", names.sCompanyName, "Selvana"
names.sUserName = "Li"
Expect "sUserName", names.sUserName, "Li"

Set analyse = CreateObject("CodeVantrel.CFunAnalyse")
Expect "GetFunInfor", analyse.GetFunInfor("Function Sum(a() As Long, b) As Long"), True
parameters = analyse.strPara
Expect "strPara", UBound(parameters) & parameters(0) & "|" & parameters(1), "1a() As Long| b"
Expect "strFunc and strType", analyse.strFunc & analyse.strType, "SumLong"
Expect "IsFunDeclare", analyse.IsFunDeclare("End Sub"), False
Expect "bFindEnd", analyse.bFindEnd, True
Expect "WordInLine", analyse.WordInLine(Split("Private Sub X", " "), "SUB"), True

Set hook = CreateObject("CodeVantrel.clsCmdEvent")
Set hook.BarControl = engine
Expect "BarControl", hook.BarControl Is engine, True
' The flags come back as Booleans. Wine's script host cannot listen to the event itself.
handled = 0
cancel = 1
hook.CmdClick engine, handled, cancel
Expect "flags", TypeName(handled) & handled & cancel, "Boolean" & False & True

Set tabOrder = CreateObject("CodeVantrel.docTabOrder")
tabOrder.GetNameAndIndex "Option1(2) - 'Left'", name, index
Expect "GetNameAndIndex", name & index, "Option12"

Set connect = CreateObject("CodeVantrel.Connect")
connect.FormDisplayed = True
Expect "FormDisplayed", connect.FormDisplayed, True
Expect "AddMainMenu", connect.AddMainMenu("x") Is Nothing, True

On Error Resume Next
engine.FormatLine Array(1)
Expect "an array for a line", Err.Number, 13
Err.Clear
analyse.WordInLine "no array", "x"
Expect "a text for an array", Err.Number, 13
Err.Clear
analyse.GetCurrentModuleName
Expect "no IDE", Err.Number, 91

' Not 0, which is also what the script host returns when the script ends in an error.
WScript.Quit 100 + failures
