// The report of the controls on the selected designer whose names lack their class's prefix.
#pragma once

#include "common/dialogs.h"
#include "platform/grid.h"

namespace vantrel {

class frmControlName : public Form {
public:
    // Fails if the rules cannot be read.
    explicit frmControlName(const SharedState& state);

    Grid MSFlexGrid1{*this, {0, 0, 6750, 3852}, 3, 1, Font{L"宋体", 9}};
    Button Command1{*this, L"接受", {1203, 3960, 1212, 372}};
    Button cmdExport{*this, L"导出...", {2769, 3960, 1212, 372}};
    Button Command2{*this, L"取消", {4335, 3960, 1212, 372}};

private:
    void CheckControlNames(const SharedState& state);
};

// Shows the report, or tells the user why it cannot.
void ShowControlNameReport(const SharedState& state);

}  // namespace vantrel
