#include "metrics/frm_code_size.h"

#include <algorithm>

#include "analysis/procedures.h"
#include "common/grid_export.h"
#include "metrics/report_grid.h"
#include "platform/text.h"

namespace vantrel {
namespace {

// Followed by the project's name.
constexpr wchar_t kProjectQuery[] =
    L"select ProjectName as 项目名称,ModuleName as 模块名称,subname as 过程名称,allsize as 总代码行,"
    L"effectsize as 有效代码行,blanksize as 空行,commentsize as 注释行  from codingsize where projectname = ";

Grid::TextRow SizeRow(const std::wstring& name, const CodeSize& size) {
    return {name, std::to_wstring(size.iAllSize), std::to_wstring(size.iEffectSize),
            std::to_wstring(size.iBlankSize), std::to_wstring(size.iCommentSize)};
}

}  // namespace

frmCodeSize::frmCodeSize(const SharedState& state) : Form(L"代码规模度量", {6690, 4455}, KaiTiBold(10.5)) {
    tabstrp.SetItems({L"当前模块", L"当前工程"});
    tabstrp.tabTooltips = {L"查看当前模块的代码规模", L"查看当前工程的代码规模"};
    tabstrp.onChange = [this] { ShowSelectedTab(); };
    tabstrp.Select(0);
    InitForm(state, *this);
    FillModuleTab(state);
    FillProjectTab(state);

    cmdExport.onClick = [this, &state] {
        ExportGridAsCsv(state, tabstrp.ListIndex() == 0 ? MSFlexGrid1 : MSFlexGrid2, kExportTitle);
    };
    Command1.onClick = Command2.onClick = [this] { Unload(); };
    defaultButton = &Command1;
    cancelButton = &Command2;
}

void frmCodeSize::ShowSelectedTab() {
    for (int tab = 0; tab < std::ssize(picTabContainer); ++tab) {
        picTabContainer[tab].SetVisible(tab == tabstrp.ListIndex());
    }
}

void frmCodeSize::FillModuleTab(const SharedState& state) {
    auto parts = ValueOr(std::vector<MeasuredPart>{{kDeclarationsName, {}}},
                         [&] { return MeasureModule(state.VBInst.SelectedVBComponent().CodeModule()); });
    std::ranges::reverse(parts);

    std::vector<Grid::TextRow> rows = {{L"函数/过程", L"代码总行数", L"有效代码行", L"空行", L"注释行"}};
    CodeSize total;
    for (const auto& [name, size] : parts) {
        rows.push_back(SizeRow(name, size));
        total += size;
    }
    rows.push_back(SizeRow(L"总    计", total));
    MSFlexGrid1.Bind(std::move(rows));
    for (int col = 0; const int width : {2000, 1200, 1200, 600, 800}) MSFlexGrid1.SetColWidth(col++, width);
}

void frmCodeSize::FillProjectTab(const SharedState& state) {
    ShowUnboundHeader(MSFlexGrid2);
    Attempt([&] {
        const std::wstring project = state.VBInst.ActiveVBProject().Name();
        Attempt([&] { state.clipboard.SetText(kProjectQuery + Quoted(project)); });
        readFailure = BindQuery(MSFlexGrid2, state, kProjectQuery + std::wstring(L"?"), {project});
    });
    FormatReportGrid(MSFlexGrid2, {700, 1284, 1860, 892});
}

}  // namespace vantrel
