// The decision table from which a combined If statement is made: a row for each condition, a column
// for each combination of their truth values, and a last row in which the user marks combinations.
#pragma once

#include <array>
#include <cstdint>

#include "common/dialogs.h"
#include "platform/grid.h"

namespace vantrel {

struct clsOperations {
    // The most significant bit comes first.
    static void ConvertToBinary(std::int16_t intNum, std::array<std::uint8_t, 16>& bytBuffer);
};

class frmCondition : public Form {
public:
    explicit frmCondition(const SharedState& state);

    std::wstring strCode;  // Empty unless the user has accepted.

    Grid MSFlexGrid1{*this, {0, 0, 5985, 2892}, 2, 1, Font{}};
    Label SkinLabel1{*this, L"条件", {120, 3120, 612, 252}};
    TextBox txtCondition{*this, {840, 3000, 2052, 372}, Font{L"MS Sans Serif", 12}};
    ComboBox txtEdit{*this, {240, 3600, 852, 288}, Font{}};
    Button Command1{*this, L"添加条件", {3000, 3000, 1092, 372}};
    Button Command2{*this, L"取消", {4560, 3600, 1092, 372}};
    Button Command3{*this, L"接受", {3000, 3600, 1092, 372}};

private:
    int ResultRow() const { return MSFlexGrid1.Rows() - 1; }
    void AddCondition();
    void OpenEditor();
    void CloseEditor();
    std::wstring Term(int col) const;
    void Accept();

    Screen& m_screen;
    int lEditRow = 0, lEditCol = 0;
};

}  // namespace vantrel
