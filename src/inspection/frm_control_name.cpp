#include "inspection/frm_control_name.h"

#include "common/grid_export.h"
#include "common/messages.h"
#include "inspection/prefix_rules.h"

namespace vantrel {

frmControlName::frmControlName(const SharedState& state)
    : Form(L"控件命名规范检查", {6750, 4455}, KaiTiBold(10.5)) {
    InitForm(state, *this);
    for (int col = 0; const int width : {2000, 1200, 3200}) MSFlexGrid1.SetColWidth(col++, width);
    MSFlexGrid1.SetRow(0, {L"控件名称", L"控件类型", L"建议命名方式"});
    CheckControlNames(state);

    cmdExport.onClick = [this, &state] { ExportGridAsCsv(state, MSFlexGrid1, L"Open CSV File"); };
    Command1.onClick = Command2.onClick = [this] { Unload(); };
    defaultButton = &Command1;
    cancelButton = &Command2;
}

void frmControlName::CheckControlNames(const SharedState& state) {
    const auto component = ValueOr(ide::VBComponent{}, [&] { return state.VBInst.SelectedVBComponent(); });
    if (!component) return;

    const auto rules = PrefixRules::ForControls(state.gConnStr);
    const auto controls =
        ValueOr(std::vector<ide::VBControl>{}, [&] { return component.Designer().VBControls().All(); });
    int count = 0;
    for (const ide::VBControl& control : controls) {
        Attempt([&] {
            const std::wstring className = control.ClassName(), name = control.Name();
            if (const auto prefix = rules.MissingPrefix(className, name)) {
                MSFlexGrid1.AddItem(1, {name, className, *prefix + name});
                ++count;
            }
        });
    }
    MSFlexGrid1.SetRow(MSFlexGrid1.Rows() - 1, {L"命名不规范总数", std::to_wstring(count)});
}

void ShowControlNameReport(const SharedState& state) {
    std::optional<frmControlName> report;
    if (AttemptOrReport(state.screen, L"无法检查控件命名。", [&] { report.emplace(state); }))
        state.screen.ShowModal(*report);
}

}  // namespace vantrel
