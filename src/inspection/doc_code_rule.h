// The content of the code-rule tool window: the findings of the variable check.
#pragma once

#include "common/shared_state.h"
#include "platform/form.h"

namespace vantrel {

class docCodeRule : public Form {
public:
    explicit docCodeRule(SharedState& state);

    void AddItem(const std::wstring& strModName, const std::wstring& strProcName, int iLine,
                 const std::wstring& strVarName, const std::wstring& strVarType);
    // Empties the list. It has no columns until the first call.
    void Restart();

    ide::VBComponent oVBCom;  // The component whose code a click on a row scrolls.
    ListView ListView1{*this, {0, 0, InnerSize().width, InnerSize().height}};

private:
    void SortListView(int column);
    void ScrollToFinding(int row) const;

    Screen& m_screen;
    bool m_descending = false;
    Subscription m_disconnection;
};

}  // namespace vantrel
