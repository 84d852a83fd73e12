/*
 * Changes the state of the simple controls and tells the view which part of it to redraw. List
 * controls send their selection through Select(), which also sets the control's text, and
 * SetText() raises onChange if that text differs. Items and rows are changed before the view is
 * told, since it reads them from the control.
 */
#include "platform/controls.h"

#include <algorithm>

#include "platform/text.h"

namespace vantrel {

using Change = ControlView::Change;

void Button::Click() const {
    if (Enabled()) Raise(onClick);
}

void CheckBox::SetChecked(bool checked) {
    m_checked = checked;
    Changed(Change::Selection);
    Raise(onChange);
}

void UpDown::Step(int delta) {
    // Text that is no number counts as 0. The sum stays a double until it is clamped, so a huge
    // number cannot overflow the int: with a range of 1 to 10, a text of 10 and a delta of 1 give
    // 10 again.
    const double stepped = ParseNumber(Trim(m_buddy.Text())).value_or(0) + delta;
    m_buddy.SetText(std::to_wstring(static_cast<int>(std::clamp<double>(stepped, m_min, m_max))));
}

void ListControl::SetItems(std::vector<std::wstring> items) {
    m_items = std::move(items);
    Changed(Change::Content);
    Select(kNone);
}

void ListControl::InsertItem(int index, std::wstring text) {
    m_items.insert(m_items.begin() + index, std::move(text));
    // With entry 2 selected, inserting at 2 makes it entry 3, while inserting at 3 leaves it
    // alone. kNone is below every valid index and so stays as it is.
    if (m_index >= index) ++m_index;
    Changed(Change::Content);
    Changed(Change::Selection);
}

void ListControl::RemoveItem(int index) {
    m_items.erase(m_items.begin() + index);
    Changed(Change::Content);
    // With entry 4 selected, removing 1 selects 3, removing 4 selects nothing, and removing 6
    // keeps 4. The erase comes first because Select() looks the new index up in the shortened
    // list.
    Select(m_index == index ? kNone : m_index - (m_index > index));
}

void ListControl::Select(int index) {
    // An index out of range throws here, before the old selection is touched.
    std::wstring text = index == kNone ? L"" : m_items.at(index);
    m_index = index;
    Changed(Change::Selection);
    SetText(std::move(text));
}

int ListBox::IndexAt(int y) const {
    // With 195 twips per entry and topIndex 3, a y of 400 gives 400 / 195 + 3 = 5.
    return std::clamp(y / itemHeight + topIndex, 0, ListCount());
}

Rect TabStrip::ClientArea() const {
    constexpr int kMargin = 60;
    const Rect& strip = Place();
    // A strip of 4000 by 3000 leaves 3880 by 2520.
    return {strip.left + kMargin, strip.top + kTabHeight + kMargin, strip.width - 2 * kMargin,
            strip.height - kTabHeight - 2 * kMargin};
}

int TreeView::AddNode(int parent, std::wstring text, bool expanded) {
    // A bad parent throws here, before the node is added.
    if (parent != kNone) ++m_nodes.at(parent).children;
    m_nodes.push_back({parent, std::move(text), expanded});
    Changed(Change::Content);
    return static_cast<int>(m_nodes.size()) - 1;
}

void TreeView::Select(int node) {
    m_selected = node;
    Raise(onChange);
}

void ListView::Reset(std::vector<Column> columns) {
    m_columns = std::move(columns);
    m_rows.clear();
    Changed(Change::Content);
}

void ListView::AddRow(Row row) {
    m_rows.push_back(std::move(row));
    Changed(Change::Content);
}

void ListView::Sort(const std::function<bool(const Row&, const Row&)>& less) {
    std::ranges::stable_sort(m_rows, less);
    Changed(Change::Content);
    Changed(Change::Selection);
}

}  // namespace vantrel
