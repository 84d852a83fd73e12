/*
 * Inserts code into the active pane and re-indents lines, procedures or whole modules there. Every
 * formatting command ends in FormatCodeLines, which feeds the lines in order to one CodeFormat and
 * writes back those that differ. The pane is asked for again at each step, so the commands act on
 * whichever one is active at that moment.
 */
#include "analysis/code_pane.h"

#include "analysis/code_format.h"
#include "common/messages.h"

namespace vantrel {

void InsertAtCursor(const SharedState& state, const std::wstring& text) {
    const ide::CodePane pane = state.VBInst.ActiveCodePane();
    const ide::Selection selection = pane.GetSelection();
    pane.CodeModule().InsertLines(selection.startLine, text);
    // The line number is unchanged but now belongs to the inserted text, so the call below formats
    // the procedure around that text.
    Attempt([&] { pane.SetSelection(selection); });
    FormatCurrentProc(state);
}

bool IsCodeWindowActive(const SharedState& state, bool showMessage) {
    const bool active =
        ValueOr(false, [&] { return state.VBInst.ActiveWindow().Type() == ide::WindowType::Code; });
    if (!active && showMessage) ShowHint(state.screen, L"请在代码窗口中使用本功能！");
    return active;
}

Procedure GetCurrentProcName(const SharedState& state) {
    if (!IsCodeWindowActive(state, false)) return {};
    return ValueOr(Procedure{}, [&] {
        const ide::CodePane pane = state.VBInst.ActiveCodePane();
        return ModuleText(pane.CodeModule()).ProcedureAt(pane.GetSelection().startLine);
    });
}

void InsertCode(const SharedState& state, const std::wstring& text, int line) {
    Attempt([&] { line < 0 ? InsertAtCursor(state, text) : ActiveModule(state).InsertLines(line, text); });
}

void FormatCodeLines(const SharedState& state, int firstLine, int endLine) {
    const auto module = ValueOr(ide::CodeModule{}, [&] { return ActiveModule(state); });
    // The level starts at 0 and carries over from line to line, so a range that begins inside a
    // block is indented as if it stood at the outermost level.
    CodeFormat engine;
    for (int line = firstLine; module && line < endLine; ++line) {
        // One attempt for each line, so a refused line does not stop those after it.
        Attempt([&] {
            const std::wstring text = module.Lines(line);
            const std::wstring& formatted = engine.FormatLine(text);
            // Rewriting a declaration can destroy its hidden attributes, so write only what changes.
            if (formatted != text) module.ReplaceLine(line, formatted);
        });
    }
}

void FormatModule(const SharedState& state) {
    // The end is exclusive: a module of 10 lines needs 1 and 11.
    Attempt([&] { FormatCodeLines(state, 1, ActiveModule(state).CountOfLines() + 1); });
}

void FormatProcAt(const SharedState& state, int line) {
    Attempt([&] {
        const ide::CodePane pane = state.VBInst.ActiveCodePane();
        const ScopeGuard restoreSelection = KeepSelection(pane);
        const LineRange code = ModuleText(pane.CodeModule()).ProcedureAt(line).code;
        FormatCodeLines(state, code.first, code.end);
    });
}

void FormatCurrentProc(const SharedState& state) {
    if (!IsCodeWindowActive(state, false)) return;
    Attempt([&] { FormatProcAt(state, state.VBInst.ActiveCodePane().GetSelection().startLine); });
}

}  // namespace vantrel
