// Answers questions about declarations, and about the procedures of the active project by name.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "analysis/procedures.h"
#include "common/shared_state.h"

namespace vantrel {

// The inherited counters are those of the last GetFunCodeSize.
class CFunAnalyse : public CodeSize {
public:
    explicit CFunAnalyse(const SharedState& state) : m_state(state) {}

    static bool WordInLine(std::span<const std::wstring_view> sCode, std::wstring_view sFind);

    // Sets strHead, strFunc, strPara and strType. Without a parameter list it tells the user and returns
    // false.
    bool GetFunInfor(std::wstring_view sCode);
    // Whether the line declares a Sub or a Function. Sets bFindEnd for an End line.
    bool IsFunDeclare(std::wstring_view sCode);

    // Collects a module's procedure names, the lowest first. False if there is no such module.
    bool GetAllFunName(const std::wstring& sComName);
    // The index of the empty entry that follows the collected names.
    int Bound() const { return static_cast<int>(strFunNames.size()) - 1; }
    const std::wstring& GetFunName(int i) const;

    // Of a property, the first accessor in the order Set, Let, Get is measured; of two namesakes under #If,
    // the upper.
    void GetFunCodeSize(const std::wstring& sComName, const std::wstring& strProc);
    std::wstring GetCurrentModuleName() const { return m_state.VBInst.SelectedVBComponent().Name(); }

    bool bFindEnd = false;
    std::vector<std::wstring> strPara;
    std::wstring strHead, strFunc, strType;

private:
    ide::CodeModule FindModule(const std::wstring& name) const;

    const SharedState& m_state;
    std::vector<std::wstring> strFunNames{L""};
};

}  // namespace vantrel
