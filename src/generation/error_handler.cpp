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

std::wstring ExitWord(const ide::CodeModule& module, const ide::Procedure& proc) {
    if (proc.kind != ide::ProcKind::Proc) return L"Property";
    return IsSub(module, proc) ? L"Sub" : L"Function";
}

std::optional<int> FindEndLine(const ide::CodeModule& module, LineRange body) {
    const auto lines = ReadLines(module, body);
    const auto end =
        std::ranges::find_if(lines, [](auto& line) { return IsEndStatement(Trim(BareCode(line))); });
    if (end == lines.end()) return std::nullopt;
    return body.first + static_cast<int>(end - lines.begin());
}

}  // namespace

void InsertErrorHandler(const SharedState& state) {
    const auto proc = RequireProcedure(state);
    if (!proc) return;
    const ide::CodeModule module = ActiveModule(state);
    const auto component = ValueOr(std::wstring(), [&] { return state.VBInst.SelectedVBComponent().Name(); });
    const LineRange body = LinesAfterDeclaration(module, *proc);
    const auto endLine = FindEndLine(module, body);
    if (!endLine) return;

    // From the bottom up, so that no line number depends on an insertion that may have failed.
    InsertCode(state, HandlerRegion(ExitWord(module, *proc), component, proc->name), *endLine);
    InsertCode(state, Region({L"On error goto ErrHandle"}), body.first);
    Attempt([&] {
        if (!CodeLineExists(state, kDebugSwitch)) InsertCode(state, Region({kDebugSwitch}), 1);
    });
    // By name: the lines added at the top may have left the cursor in another procedure.
    FormatProc(state, *proc);
}

}  // namespace vantrel
