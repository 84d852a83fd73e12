// The content of the tab-order tool window: the controls of a designer in a list that the user
// rearranges and then applies as their TabIndex values.
#pragma once

#include "common/shared_state.h"
#include "platform/form.h"

namespace vantrel {

class docTabOrder : public Form {
public:
    enum ListOrder {
        kAutomatic = 0,  // By TabIndex, and only if another component has been selected.
        kTopToBottom = 1,
        kLeftToRight = 2,
        kByTabIndex = 3,
    };

    explicit docTabOrder(SharedState& state);

    void lstTabIndex_MouseMove(int button);
    // The text of a control's entry, such as Text1 or Option1(2) - 'Left'.
    static std::wstring ControlName(const ide::VBControl& ctl);
    void RefreshList(int nType);
    void ControlRemoved(const ide::VBControl& ctl);
    void ControlAdded(const ide::VBControl& ctl);
    void ControlRenamed(const ide::VBControl& ctl, const std::wstring& sOldName, int lOldIndex);
    // The index is -1 for a control outside any array.
    static void GetNameAndIndex(std::wstring_view sListItem, std::wstring& sName, int& nIndex);

    ListBox lstTabIndex{*this, {30, 360, 4056, 1572}};
    Button cmdRefresh{*this, {1320, 0, 330, 330}};
    Button cmdLeftToRight{*this, {990, 0, 330, 330}};
    Button cmdTopToBottom{*this, {660, 0, 330, 330}};
    Button cmdDown{*this, {330, 0, 330, 330}};
    Button cmdUp{*this, {0, 0, 330, 330}};
    Button cmdApply{*this, {1650, 0, 330, 330}};

private:
    bool IdeIsDesigning() const;
    void MoveSelected(int step);
    void DropSelected(Point at);
    void Apply();
    void FitList();
    void ForwardAltKeyToIDE(int& keyCode, int shift);

    const SharedState& m_state;
    ide::VBComponent m_Component;  // The one listed, which Apply writes to.
    Subscription m_disconnection;
};

}  // namespace vantrel
