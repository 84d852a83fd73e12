#include "inspection/doc_code_rule.h"

#include "common/wait_cursor.h"
#include "platform/text.h"

namespace vantrel {
namespace {

constexpr int kLineColumn = 2;
constexpr size_t kMaxRows = 32767;

int LineOf(const ListView::Row& row) {
    return std::stoi(row[kLineColumn]);
}

}  // namespace

docCodeRule::docCodeRule(SharedState& state)
    : Form(L"", {5700, 2400}),
      m_screen(state.screen),
      m_disconnection(state.onDisconnection.Subscribe([this] { oVBCom = {}; })) {
    onResize = [this] { ListView1.Move({0, 0, InnerSize().width, InnerSize().height}); };
    ListView1.onColumnClick = [this](int column) { SortListView(column); };
    ListView1.onItemClick = [this](int row) { ScrollToFinding(row); };
}

void docCodeRule::AddItem(const std::wstring& strModName, const std::wstring& strProcName, int iLine,
                          const std::wstring& strVarName, const std::wstring& strVarType) {
    if (ListView1.Rows().size() >= kMaxRows) throw Error(kOverflow, L"Overflow");
    ListView1.AddRow({strModName, strProcName, std::to_wstring(iLine), strVarName, strVarType});
}

void docCodeRule::Restart() {
    CWaitCursor cursor(m_screen);
    cursor.ShowCursor(MousePointer::Hourglass);
    ListView1.Reset(
        {{L"模块名称", 1200}, {L"过程名称", 1200}, {L"行", 600}, {L"变量名称", 1200}, {L"类型名称", 1200}});
}

// Every click reverses the order, whichever column it is on.
void docCodeRule::SortListView(int column) {
    CWaitCursor cursor(m_screen);
    cursor.ShowCursor(MousePointer::Hourglass);
    m_descending = !m_descending;
    const auto less = [column](const ListView::Row& a, const ListView::Row& b) {
        return column == kLineColumn ? LineOf(a) < LineOf(b) : LessNoCase(a.at(column), b.at(column));
    };
    ListView1.Sort([&](const auto& a, const auto& b) { return m_descending ? less(b, a) : less(a, b); });
}

void docCodeRule::ScrollToFinding(int row) const {
    if (!oVBCom) return;
    Attempt([&] {
        // First: asking for the code pane can raise an event that empties the list.
        const int line = LineOf(ListView1.Rows().at(row));
        oVBCom.CodeModule().CodePane().SetTopLine(line);
    });
}

}  // namespace vantrel
