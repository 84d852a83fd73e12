#include "metrics/frm_time_report.h"

#include <cstdlib>

#include "common/grid_export.h"

namespace vantrel {

frmCodingTime::frmCodingTime(const SharedState& state)
    : frmTimeReport(state, {.query = L"select ProjectName as 项目名称,ModuleName as 模块名称,"
                                     L"Designer as 设计人员,总计 as 花费工作量 from DesignTime",
                            .units = L"工作量单位：人.分钟",
                            .unitsWidth = 2412,
                            .widths = {1548, 1836, 1000, 1284}}) {}

frmProductivity::frmProductivity(const SharedState& state)
    : frmTimeReport(state, {.query = L"select 项目名称,工作量总计,有效代码总计,效率 from EffortCompare",
                            .units = L"工作量单位：分钟，有效代码单位：行，效率单位：分钟/行",
                            .unitsWidth = 6372,
                            .widths = {1548, 1284, 1860, 892}}) {}

frmTimeReport::frmTimeReport(const SharedState& state, const Configuration& configuration)
    : Form(L"设计时间度量", {6705, 4620}, KaiTiBold(10.5)) {
    InitForm(state, *this);
    SkinLabel1.SetText(configuration.units);
    SkinLabel1.Move({120, 3840, configuration.unitsWidth, 252});
    ShowUnboundHeader(MSHFlexGrid1);
    readFailure = BindQuery(MSHFlexGrid1, state, configuration.query);
    FormatReportGrid(MSHFlexGrid1, configuration.widths);

    MSHFlexGrid1.onMouseDown = [this](MouseEvent mouse) { ArmDrag(mouse); };
    MSHFlexGrid1.onMouseMove = [this](MouseEvent mouse) { StartDragIfMoved(mouse); };
    MSHFlexGrid1.onMouseUp = [this](MouseEvent) { bDragArmed = false; };
    MSHFlexGrid1.onDragDrop = [this](Point at) { DropColumn(at); };
    cmdExport.onClick = [this, &state] { ExportGridAsCsv(state, MSHFlexGrid1, kExportTitle); };
    Command1.onClick = [this] { Unload(); };
    defaultButton = cancelButton = &Command1;
}

void frmTimeReport::ArmDrag(const MouseEvent& mouse) {
    if (HeaderColumnAt(mouse.at) == Grid::kOutside) return;
    iDownX = mouse.at.x;
    iDownY = mouse.at.y;
    iDragCol = Grid::kOutside;
    bDragArmed = true;
}

void frmTimeReport::StartDragIfMoved(const MouseEvent& mouse) {
    constexpr int kDragDistance = 50;
    if (!bDragArmed || mouse.buttons != kLeftButton || iDragCol != Grid::kOutside) return;
    if (std::abs(iDownX - mouse.at.x) + std::abs(iDownY - mouse.at.y) < kDragDistance) return;
    iDragCol = HeaderColumnAt(mouse.at);
    if (iDragCol != Grid::kOutside) MSHFlexGrid1.BeginDrag();
}

void frmTimeReport::DropColumn(Point at) {
    const int target = HeaderColumnAt(at);
    if (iDragCol == Grid::kOutside || target == Grid::kOutside) return;
    MSHFlexGrid1.MoveColumn(iDragCol, target);
    ShadeAndSort(MSHFlexGrid1);
}

int frmTimeReport::HeaderColumnAt(Point at) const {
    const Cell cell = MSHFlexGrid1.CellAt(at);
    return cell.row == 0 ? cell.col : Grid::kOutside;
}

}  // namespace vantrel
