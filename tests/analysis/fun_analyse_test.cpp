/*
 * Checks how CFunAnalyse takes a declaration line apart, recognises one, and lists and measures
 * the procedures of a module. Its methods leave their results in the object's own fields, so the
 * tests call a method and then read strHead, strPara, bFindEnd or the size from the same object.
 */
#include "analysis/fun_analyse.h"

#include "support/fixture.h"

namespace vantrel {
namespace {

struct FunAnalyseTest : AddInTest {
    CFunAnalyse analyse{state};
};

TEST_F(FunAnalyseTest, SplitsADeclaration) {
    const std::tuple<const wchar_t*, const wchar_t*, Texts> cases[] = {
        {L"Public Function Sum(ByVal a As Long, ByVal b As Long) As Long",
         L"Public Function Sum|Sum|Long",
         {L"ByVal a As Long", L" ByVal b As Long"}},
        {L"Private Sub Form_Load()", L"Private Sub Form_Load|Form_Load|---", {}},
        {L"Function F(a() As Long, b) As Long()", L"Function F|F|Long()", {L"a() As Long", L" b"}},
        {L"Sub S( s = \"),\", n = F(1, 2) )", L"Sub S|S|---", {L"s = \"),\"", L" n = F(1, 2)"}},
        {L"    Property Get N() As String ' the (name)", L"Property Get N|N|String", {}},
        {L"  Sub S() ' nothing", L"Sub S|S|---", {}},
    };
    // One object parses each case in turn, so leftovers would show: the second case expects no
    // parameters right after the first gave two.
    for (const auto& [line, parts, parameters] : cases) {
        ASSERT_TRUE(analyse.GetFunInfor(line));
        EXPECT_EQ(Join({analyse.strHead, analyse.strFunc, analyse.strType}, L"|"), parts);
        EXPECT_EQ(analyse.strPara, parameters);
    }
    // A line that is no declaration shows a message and leaves the fields of the last good line,
    // here S.
    EXPECT_FALSE(analyse.GetFunInfor(L"x = 1"));
    EXPECT_EQ(analyse.strFunc, L"S");
    EXPECT_EQ(screen.messages.at(0),
              (ShownMessage{L"请在函数申明所在行上实施命令。", 16, L"Coding Vantrel V1.10"}));
    // A closing parenthesis ahead of the opening one ends in an exception, not in a false result.
    EXPECT_THROW(analyse.GetFunInfor(L"a) (b"), Error);
}

TEST_F(FunAnalyseTest, RecognisesDeclarations) {
    for (auto line : {L"Private Sub X()", L" function F() As Long", L"Friend Sub Y()"})
        EXPECT_TRUE(analyse.IsFunDeclare(line));
    for (auto line :
         {L"", L"Exit Sub", L"' Sub X()", L"Rem Sub X()", L"Private Declare Function F Lib \"k\" ()"}) {
        // Both must be false: these lines neither begin a procedure nor end one, although some
        // contain its keywords.
        EXPECT_FALSE(analyse.IsFunDeclare(line) || analyse.bFindEnd);
    }
    EXPECT_FALSE(analyse.IsFunDeclare(L"End Sub"));
    EXPECT_TRUE(analyse.bFindEnd);
}

TEST_F(FunAnalyseTest, ListsAndMeasuresProceduresByName) {
    AddModule(
        L"Option Explicit\nRem why\nDim n\n\n' about A\nSub A()\nRemoveItem 1\nrem\nEnd Sub\n"
        L"Property Get P()\nEnd Property\nProperty Let P(v)\nn = v\nEnd Property\n\n");
    AddModule(L"Dim m", L"Empty");

    ASSERT_TRUE(analyse.GetAllFunName(L"Module1"));
    ASSERT_EQ(analyse.Bound(), 3);
    // For this module the names come last procedure first. Index 3, equal to Bound, still gives an
    // empty string; 4 throws.
    for (int i = 0; const wchar_t* name : {L"P", L"P", L"A", L""}) EXPECT_EQ(analyse.GetFunName(i++), name);
    EXPECT_THROW(analyse.GetFunName(4), Error);
    EXPECT_TRUE(analyse.GetAllFunName(L"Empty"));
    EXPECT_EQ(analyse.Bound(), 0);
    // The module name is matched with its case.
    EXPECT_FALSE(analyse.GetAllFunName(L"module1"));

    // The sizes read total, code, blank and comment lines. A counts the blank line and the comment
    // above it: 6 = 3 + 1 + 2. P stands for the Let accessor alone, 4 = 3 + 1 + 0. An unknown
    // procedure gives zeros, while an unknown module throws.
    const std::pair<const wchar_t*, CodeSize> sizes[] = {
        {L"声明部分", {3, 2, 0, 1}}, {L"A", {6, 3, 1, 2}}, {L"P", {4, 3, 1, 0}}, {L"Missing", {}}};
    for (const auto& [name, size] : sizes) {
        analyse.GetFunCodeSize(L"Module1", name);
        EXPECT_EQ(static_cast<CodeSize>(analyse), size) << ToUtf8(name);
    }
    EXPECT_THROW(analyse.GetFunCodeSize(L"Nowhere", L"A"), Error);
}

}  // namespace
}  // namespace vantrel
