// The code-size report: the selected module counted live, and the project as last recorded.
#pragma once

#include "common/dialogs.h"
#include "platform/grid.h"

namespace vantrel {

class frmCodeSize : public Form {
public:
    explicit frmCodeSize(const SharedState& state);

    std::optional<Error> readFailure;  // Of the database.

    TabStrip tabstrp{*this, {0, 0, 6690, 3852}, KaiTi(10.5)};
    PictureBox picTabContainer[2]{{*this, tabstrp.ClientArea()}, {*this, tabstrp.ClientArea()}};
    Grid MSFlexGrid1{picTabContainer[0], GridPlace(), 5, 1, Font{L"宋体", 10.5}};
    Grid MSFlexGrid2{picTabContainer[1], GridPlace(), 4, 0, KaiTi(10.5)};
    Button Command1{*this, L"接受", {1173, 3960, 1212, 372}};
    Button cmdExport{*this, L"导出...", {2733, 3960, 1212, 372}};
    Button Command2{*this, L"取消", {4311, 3960, 1200, 372}};

private:
    Rect GridPlace() const { return {0, 0, tabstrp.ClientArea().width, tabstrp.ClientArea().height}; }
    void ShowSelectedTab();
    void FillModuleTab(const SharedState& state);
    void FillProjectTab(const SharedState& state);
};

}  // namespace vantrel
