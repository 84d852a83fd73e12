#include "formdesign/copy_with_code.h"

#include "analysis/procedures.h"
#include "analysis/source_line.h"
#include "common/messages.h"

namespace vantrel {
namespace {

ide::VBForm SelectedDesigner(const SharedState& state) {
    return ValueOr(ide::VBForm{}, [&] { return state.VBInst.SelectedVBComponent().Designer(); });
}

// The code between a Sub's declaration and its End Sub.
std::vector<std::wstring> Body(const ide::CodeModule& module, const ide::Procedure& proc) {
    std::vector<std::wstring> body;
    for (const std::wstring& line : ReadLines(module, LinesAfterDeclaration(module, proc))) {
        if (IsEndStatement(Statements(line).back())) {
            // Other statements can stand before it on the same line.
            const std::wstring before = line.substr(0, BareCode(line).rfind(L"End "));
            if (!Trim(before).empty()) body.push_back(before);
            break;
        }
        body.push_back(line);
    }
    return body;
}

void CopyEventCode(const SharedState& state, const std::wstring& oldName, const std::wstring& newName) {
    // A new member of the same control array is served by the procedures that are there.
    if (oldName.empty() || EqualsNoCase(oldName, newName)) return;
    const ide::CodeModule module = state.VBInst.SelectedVBComponent().CodeModule();
    for (const ide::Procedure& proc : ListProcedures(module)) {
        const auto pieces = Split(proc.name, L"_");
        if (pieces.size() != 2 || pieces[0] != oldName) continue;
        Attempt([&] {
            if (!IsSub(module, proc)) return;
            // Read first: the new procedure may go in above its source.
            const auto body = Body(module, proc);
            const int declaration = module.CreateEventProc(std::wstring(pieces[1]), newName);
            if (!body.empty()) module.InsertLines(declaration + 1, Join(body, kCrLf));
        });
    }
}

}  // namespace

void CopyWithCode(const SharedState& state, std::wstring& copiedName) {
    const ide::VBForm form = SelectedDesigner(state);
    if (!form) return;
    const ide::SelectedVBControls selected = form.SelectedVBControls();
    if (selected.Count() > 1) {
        state.screen.MsgBox(L"该功能只支持一个控件的复制和粘贴！", kCritical | kHelpButton, kAppTitle);
        return;
    }
    Attempt([&] {
        for (const ide::VBControl& control : selected.All()) copiedName = control.Name();
    });
    selected.Copy();
}

void PasteWithCode(const SharedState& state, const std::wstring& copiedName) {
    const ide::VBForm form = SelectedDesigner(state);
    if (!form || !form.CanPaste()) return;
    // A failure here must end the command: the selection would be controls that were there before.
    form.Paste();
    for (const ide::VBControl& control : form.SelectedVBControls().All()) {
        Attempt([&] { CopyEventCode(state, copiedName, control.Name()); });
    }
}

}  // namespace vantrel
