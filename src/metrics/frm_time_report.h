// The effort and the productivity report: one dialog, over two queries.
#pragma once

#include "common/dialogs.h"
#include "metrics/report_grid.h"

namespace vantrel {

class frmTimeReport : public Form {
public:
    std::optional<Error> readFailure;  // Of the database.

    Grid MSHFlexGrid1{*this, {60, 60, 6585, 3720}, 4, 0};
    Label SkinLabel1{*this, {}};
    Button Command1{*this, L"接受", {1968, 4200, 1212, 372}};
    Button cmdExport{*this, L"导出...", {3528, 4200, 1212, 372}};

protected:
    struct Configuration {
        const wchar_t* query;
        const wchar_t* units;
        int unitsWidth;
        ColumnWidths widths;
    };

    frmTimeReport(const SharedState& state, const Configuration& configuration);

private:
    // Columns are moved by dragging one header cell onto another.
    void ArmDrag(const MouseEvent& mouse);
    void StartDragIfMoved(const MouseEvent& mouse);
    void DropColumn(Point at);
    int HeaderColumnAt(Point at) const;

    bool bDragArmed = false;
    int iDragCol = Grid::kOutside;
    int iDownX = 0, iDownY = 0;
};

class frmCodingTime : public frmTimeReport {
public:
    explicit frmCodingTime(const SharedState& state);
};

class frmProductivity : public frmTimeReport {
public:
    explicit frmProductivity(const SharedState& state);
};

}  // namespace vantrel
