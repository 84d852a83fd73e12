#include "generation/frm_condition.h"

#include <algorithm>

#include "analysis/fun_analyse.h"
#include "analysis/source_line.h"
#include "common/messages.h"
#include "generation/commands.h"
#include "generation/insertion.h"

namespace vantrel {
namespace {

constexpr int kMaxConditions = 14;
constexpr int kCombinationWidth = 400;

// Whether an operator outside parentheses and strings binds no tighter than the And and Not around it.
bool NeedsParentheses(const std::wstring& condition) {
    constexpr std::wstring_view kLogicalOperators[] = {L"And", L"Or", L"Xor", L"Eqv", L"Imp"};
    std::wstring outerWords = BareCode(condition);
    int depth = 0;
    for (wchar_t& c : outerWords) {
        depth += (c == L'(') - (c == L')');
        if (depth > 0 || !IsNameCharacter(c)) c = L' ';
    }
    return std::ranges::any_of(Split(outerWords, L" "),
                               [&](auto word) { return CFunAnalyse::WordInLine(kLogicalOperators, word); });
}

}  // namespace

void clsOperations::ConvertToBinary(std::int16_t intNum, std::array<std::uint8_t, 16>& bytBuffer) {
    for (int i = 0; i < 16; ++i) bytBuffer[i] = intNum >> (15 - i) & 1;
}

frmCondition::frmCondition(const SharedState& state)
    : Form(L"组合条件(判定表)设计器", {5985, 4050}, KaiTiBold(10.5)), m_screen(state.screen) {
    InitForm(state, *this);
    MSFlexGrid1.tooltip = L"请双击鼠标左键在结果行中输入该条件组合的结果。";
    MSFlexGrid1.SetColWidth(0, 2000);
    MSFlexGrid1.SetColWidth(1, kCombinationWidth);
    MSFlexGrid1.rowHeightMin = txtEdit.Place().height;
    MSFlexGrid1.SetTextMatrix(0, 0, L"条件");
    MSFlexGrid1.SetTextMatrix(1, 0, L"结果");
    txtEdit.SetItems({L"True", L"False"});
    txtEdit.SetVisible(false);

    MSFlexGrid1.onDoubleClick = [this] { OpenEditor(); };
    txtEdit.onLostFocus = [this] { CloseEditor(); };
    Command1.onClick = [this] { AddCondition(); };
    Command2.onClick = [this] { Unload(); };
    Command3.onClick = [this] { Accept(); };
    txtCondition.SetFocus();
}

void frmCondition::AddCondition() {
    if (Trim(txtCondition.Text()).empty()) {
        return ShowHint(m_screen, L"你必须输入一个合法的条件，比如：(iA+5) > iD/7");
    }
    Grid& grid = MSFlexGrid1;
    const int conditions = ResultRow();  // With the new one.
    if (conditions > kMaxConditions) return;

    grid.AddItem(grid.Current().row, {txtCondition.Text()});
    grid.SetCols((1 << conditions) + 1);
    std::array<std::uint8_t, 16> bits;
    for (int col = 1; col < grid.Cols(); ++col) {
        grid.SetColWidth(col, kCombinationWidth);
        clsOperations::ConvertToBinary(static_cast<std::int16_t>(col - 1), bits);
        for (int row = 1; row <= conditions; ++row)
            grid.SetTextMatrix(row, col, bits[16 - row] ? L"1" : L"0");
    }
}

void frmCondition::OpenEditor() {
    const Cell current = MSFlexGrid1.Current();
    if (current.row != ResultRow()) return;
    lEditRow = current.row;
    lEditCol = current.col;

    const Rect grid = MSFlexGrid1.Place(), cell = MSFlexGrid1.CellRect(current);
    txtEdit.Move({grid.left + cell.left, grid.top + cell.top, cell.width, txtEdit.Place().height});
    txtEdit.SetVisible(true);
    txtEdit.BringToFront();
    txtEdit.SetFocus();
}

void frmCondition::CloseEditor() {
    MSFlexGrid1.SetTextMatrix(lEditRow, lEditCol, txtEdit.Text());
    txtEdit.SetVisible(false);
}

// The conjunction that is true for just this column's combination.
std::wstring frmCondition::Term(int col) const {
    std::vector<std::wstring> factors;
    for (int row = 1; row < ResultRow(); ++row) {
        std::wstring condition = MSFlexGrid1.TextMatrix(row, 0);
        if (NeedsParentheses(condition)) condition = L"(" + condition + L")";
        factors.push_back(MSFlexGrid1.TextMatrix(row, col) == L"1" ? condition
                                                                   : L" ( not " + condition + L")");
    }
    return Join(factors, L" and ");
}

void frmCondition::Accept() {
    std::vector<std::wstring> terms;
    for (int col = 1; col < MSFlexGrid1.Cols(); ++col) {
        if (MSFlexGrid1.TextMatrix(ResultRow(), col) == L"True") terms.push_back(Term(col));
    }
    std::erase(terms, L"");  // The one column of a table without conditions.
    if (terms.empty()) {
        return ShowHint(m_screen,
                        L"你所列出的各种条件中没有任何一种条件是成立的，没有必要进行组合条件设计，"
                        L"请在适当的结果行中选择\"True\"");
    }
    strCode = Join({L"If " + Join(terms, L" or _ \r\n") + L" then", L"", L"Else", L"", L"End if"}, kCrLf);
    Unload();
}

void InsertCondition(const SharedState& state) {
    if (!RequireProcedure(state)) return;
    frmCondition dialog(state);
    state.screen.ShowModal(dialog);
    if (dialog.strCode.empty()) return;
    // Every marked column is a line, and the IDE allows a statement only 24 continuations.
    AttemptOrReport(state.screen, L"无法插入组合条件语句。", [&] { InsertAtCursor(state, dialog.strCode); });
}

}  // namespace vantrel
