// The helpers through which commands read and change the code in the active code pane.
#pragma once

#include <string>

#include "analysis/procedures.h"
#include "common/shared_state.h"

namespace vantrel {

// Fails if there is no code pane.
inline ide::CodeModule ActiveModule(const SharedState& state) {
    return state.VBInst.ActiveCodePane().CodeModule();
}

// The guard puts back the selection that the pane has now.
inline ScopeGuard KeepSelection(const ide::CodePane& pane) {
    return ScopeGuard([pane, selection = pane.GetSelection()] { pane.SetSelection(selection); });
}

// Inserts before the selection's first line and re-indents the procedure there. Fails, with nothing
// changed, if the IDE refuses the text.
void InsertAtCursor(const SharedState& state, const std::wstring& text);

// The rest never fail: they skip whatever the IDE refuses.

bool IsCodeWindowActive(const SharedState& state, bool showMessage);

// The procedure at the cursor. Its name is empty if there is none, and whenever no code window is in front.
Procedure GetCurrentProcName(const SharedState& state);

inline constexpr int kAtCursor = -1;
// Inserts before the line and does nothing else; for kAtCursor, as InsertAtCursor.
void InsertCode(const SharedState& state, const std::wstring& text, int line);

// The end line itself is not re-indented.
void FormatCodeLines(const SharedState& state, int firstLine, int endLine);
void FormatModule(const SharedState& state);
// The procedure that holds the line, or the cursor. Both keep the selection.
void FormatProcAt(const SharedState& state, int line);
void FormatCurrentProc(const SharedState& state);

}  // namespace vantrel
