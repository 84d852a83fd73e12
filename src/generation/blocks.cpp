// The skeletons of the four control structures. Re-indenting the procedure puts them in shape.
#include "generation/commands.h"
#include "generation/insertion.h"

namespace vantrel {
namespace {

constexpr wchar_t kIfBlock[] =
    LR"(
If [condition] Then
'条件成立代码


ElseIf [condition] Then
'条件成立代码


Else
'条件不成立代码


End If
)";

constexpr wchar_t kForBlock[] =
    L"\n"
    L"For [counter] = [start] To [end]\n"
    L"'循环体代码\n"
    L"\n"
    L"\n"
    L"Next \n";

constexpr wchar_t kWhileBlock[] =
    L"\n"
    L"While [Condition]\n"
    L"'循环体代码\n"
    L"\n"
    L"\n"
    L"Wend \n";

constexpr wchar_t kSelectBlock[] =
    LR"(
Select Case [testexpression]
    Case [expressionlist1]
    '条件成立代码


    Case [expressionlist2]
    '条件成立代码


    Case Else
    '默认条件代码


End Select
)";

// In the order of Block.
constexpr const wchar_t* kBlocks[] = {kIfBlock, kForBlock, kWhileBlock, kSelectBlock};

}  // namespace

void InsertBlock(const SharedState& state, Block block) {
    if (RequireProcedure(state)) InsertCode(state, WithCrLf(kBlocks[static_cast<int>(block)]), kAtCursor);
}

}  // namespace vantrel
