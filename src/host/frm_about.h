// The About box.
#pragma once

#include "common/dialogs.h"

namespace vantrel {

class frmAbout : public Form {
public:
    explicit frmAbout(const SharedState& state) : Form(L"关于 VB Coding Vantrel", {5175, 3120}) {
        InitForm(state, *this);
        Command1.onClick = [this] { Unload(); };
        defaultButton = cancelButton = &Command1;
    }

    Label SkinLabel1{*this, L"Visual Basic Coding Vantrel", {120, 120, 4932, 372}, KaiTiBold(12)};
    Button Command1{*this, L"确   定", {2040, 2640, 1092, 372}, KaiTiBold(10.5)};
};

}  // namespace vantrel
