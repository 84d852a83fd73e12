#include "formdesign/copy_with_code.h"

#include <set>

#include "analysis/procedures.h"
#include "common/messages.h"
#include "platform/text.h"

namespace vantrel {
namespace {

ide::VBForm SelectedDesigner(const SharedState& state) {
    return ValueOr(ide::VBForm{}, [&] { return state.VBInst.SelectedVBComponent().Designer(); });
}

void CopyEventCode(const SharedState& state, const std::wstring& oldName, const std::wstring& newName) {
    // A new member of the same control array is served by the procedures that are there.
    if (oldName.empty() || EqualsNoCase(oldName, newName)) return;
    const ide::CodeModule module = state.VBInst.SelectedVBComponent().CodeModule();
    const ModuleText text(module);
    // Deleting a control leaves its procedures, and a second one of a name would not compile.
    std::set<std::wstring> taken;
    for (const Procedure& proc : text.Procedures()) taken.insert(ToUpper(proc.name));

    for (const Procedure& proc : text.Procedures()) {
        const auto pieces = Split(proc.name, L"_");
        if (pieces.size() != 2 || pieces[0] != oldName || proc.keyword != L"Sub") continue;
        const std::wstring event(pieces[1]);
        if (!taken.insert(ToUpper(newName + L"_" + event)).second) continue;
        Attempt([&] {
            const auto body = text.StatementLines(proc);
            const int declaration = module.CreateEventProc(event, newName);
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
