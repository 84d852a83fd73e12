#include "analysis/code_pane.h"

#include <algorithm>

#include "analysis/code_format.h"
#include "analysis/source_line.h"
#include "common/messages.h"

namespace vantrel {

bool CodeLineExists(const SharedState& state, std::wstring_view text) {
    const ide::CodeModule module = ActiveModule(state);
    return std::ranges::any_of(ReadLines(module, DeclarationLines(module)),
                               [&](const std::wstring& line) { return Trim(line) == text; });
}

void InsertAtCursor(const SharedState& state, const std::wstring& text) {
    const ide::CodePane pane = state.VBInst.ActiveCodePane();
    const ide::Selection selection = pane.GetSelection();
    pane.CodeModule().InsertLines(selection.startLine, text);
    Attempt([&] { pane.SetSelection(selection); });
    FormatCurrentProc(state);
}

bool IsCodeWindowActive(const SharedState& state, bool showMessage) {
    const bool active =
        ValueOr(false, [&] { return state.VBInst.ActiveWindow().Type() == ide::WindowType::Code; });
    if (!active && showMessage) ShowHint(state.screen, L"请在代码窗口中使用本功能！");
    return active;
}

ide::Procedure GetCurrentProcName(const SharedState& state, int line) {
    if (!IsCodeWindowActive(state, false)) return {};
    return ValueOr(ide::Procedure{}, [&] {
        const ide::CodePane pane = state.VBInst.ActiveCodePane();
        return ProcedureAt(pane.CodeModule(), line != 0 ? line : pane.GetSelection().startLine);
    });
}

void InsertCode(const SharedState& state, const std::wstring& text, int line) {
    Attempt([&] { line < 0 ? InsertAtCursor(state, text) : ActiveModule(state).InsertLines(line, text); });
}

void FormatCodeLines(const SharedState& state, int firstLine, int endLine) {
    const auto module = ValueOr(ide::CodeModule{}, [&] { return ActiveModule(state); });
    CodeFormat engine;
    for (int line = firstLine; module && line < endLine; ++line) {
        Attempt([&] {
            const std::wstring text = module.Lines(line);
            const std::wstring& formatted = engine.FormatLine(text);
            // Rewriting a declaration can destroy its hidden attributes, so write only what changes.
            if (formatted != text) module.ReplaceLine(line, formatted);
        });
    }
}

void FormatModule(const SharedState& state) {
    Attempt([&] { FormatCodeLines(state, 1, ActiveModule(state).CountOfLines() + 1); });
}

void FormatProc(const SharedState& state, const ide::Procedure& proc) {
    Attempt([&] {
        const ide::CodePane pane = state.VBInst.ActiveCodePane();
        const ScopeGuard restoreSelection = KeepSelection(pane);

        const ide::CodeModule module = pane.CodeModule();
        const int first = module.ProcBodyLine(proc), count = module.CountOfLines();
        int last = first;
        while (last < count && !IsEndStatement(module.Lines(last))) ++last;
        FormatCodeLines(state, first, last + 1);
    });
}

void FormatCurrentProc(const SharedState& state) {
    const ide::Procedure proc = GetCurrentProcName(state);
    if (!proc.name.empty()) FormatProc(state, proc);
}

}  // namespace vantrel
