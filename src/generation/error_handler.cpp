// Gives the procedure at the cursor an error handler, in regions marked as ours.
#include <algorithm>

#include "analysis/source_line.h"
#include "generation/commands.h"
#include "generation/insertion.h"

namespace vantrel {
namespace {

constexpr wchar_t kDebugSwitch[] = L"#Const DebugMode = false";

std::wstring Region(const std::vector<std::wstring>& lines) {
    return Join({L"REM <CodeVantrel>", Join(lines, kCrLf), L"REM <\\CodeVantrel>"}, kCrLf);
}

std::wstring HandlerRegion(const std::wstring& exitWord, const std::wstring& component,
                           const std::wstring& proc) {
    const std::vector<std::wstring> lines = {
        L"Exit " + exitWord,
        L"ErrHandle:",
        L"#If DebugMode = True Then",
        LR"(MsgBox "错误号: " & Err.Number & vbCrLf & _ )",
        LR"("错误描述: " & Err.Description & vbCrLf & _ )",
        LR"("模块: )" + component + LR"(" & vbCrLf & _ )",
        LR"("过程: )" + proc + LR"(" & vbCrLf & _)",
        LR"("代码行:" & Erl)",
        L"#End If",
        L"Resume Next ",
    };
    return kCrLf + Region(lines) + kCrLf;
}

// A second definition would not compile, wherever the first one stands.
bool DefinesDebugMode(const ModuleText& text) {
    return std::ranges::any_of(text.Lines(), [](std::wstring_view line) {
        return IsOneOf(TakeWord(line), L"#Const") && IsOneOf(TakeWord(line), L"DebugMode");
    });
}

}  // namespace

void InsertErrorHandler(const SharedState& state) {
    const auto proc = RequireProcedure(state);
    if (!proc) return;
    if (!proc->body) return ShowNoProcedureHint(state);
    const ide::CodeModule module = ActiveModule(state);
    const auto component = ValueOr(std::wstring(), [&] { return state.VBInst.SelectedVBComponent().Name(); });

    // From the bottom up, so that no line number depends on an insertion that may have failed. A failure of
    // the first ends the command: the jump would not compile without its label.
    module.InsertLines(proc->body->end, HandlerRegion(std::wstring(proc->keyword), component, proc->name));
    InsertCode(state, Region({L"On error goto ErrHandle"}), proc->body->first);
    FormatProcAt(state, proc->code.first);
    if (!DefinesDebugMode(ModuleText(module))) InsertCode(state, Region({kDebugSwitch}), 1);
}

}  // namespace vantrel
