#include "win32/ui/lists.h"

namespace vantrel::win32 {
namespace {

constexpr UINT kUpdateCount = WM_APP;

}  // namespace

NativeListBox::NativeListBox(ListBox& list, FormWindow& form)
    : Native(list, form,
             {WC_LISTBOXW, WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE}) {}

void NativeListBox::ShowContent() {
    const LRESULT top = Send(LB_GETTOPINDEX);
    const bool shown = IsWindowVisible(Handle());  // Switching redrawing on would show a hidden window.
    if (shown) Send(WM_SETREDRAW, FALSE);
    Send(LB_RESETCONTENT);
    for (const std::wstring& item : m_model.Items()) Send(LB_ADDSTRING, 0, item.c_str());
    if (top < m_model.ListCount()) Send(LB_SETTOPINDEX, top);
    if (shown) Send(WM_SETREDRAW, TRUE);
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void NativeListBox::ShowSelection() {
    if (Send(LB_GETCURSEL) != m_model.ListIndex()) Send(LB_SETCURSEL, m_model.ListIndex());
}

void NativeListBox::OnCommand(int code) {
    if (code == LBN_SELCHANGE || code == LBN_DBLCLK) m_model.Select(static_cast<int>(Send(LB_GETCURSEL)));
    if (code == LBN_DBLCLK) Raise(m_model.onDoubleClick);
}

LRESULT NativeListBox::OnMessage(const Message& message) {
    // Enter does what a double click does, where that does anything.
    if (m_model.onDoubleClick && message.wParam == VK_RETURN) {
        if (message.id == WM_GETDLGCODE) return DLGC_WANTMESSAGE;
        if (message.id == WM_KEYDOWN) OnCommand(LBN_DBLCLK);
    }
    if (message.id == WM_LBUTTONUP) {
        m_model.topIndex = static_cast<int>(Send(LB_GETTOPINDEX));
        m_model.itemHeight = ToTwips(static_cast<int>(Send(LB_GETITEMHEIGHT)));
    }
    return Native::OnMessage(message);
}

NativeTreeView::NativeTreeView(TreeView& tree, FormWindow& form)
    : Native(
          tree, form,
          {WC_TREEVIEWW, WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS | TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP,
           WS_EX_CLIENTEDGE}) {}

void NativeTreeView::OnCreated() {
    Send(TVM_SETBKCOLOR, 0, m_form.Colors().field);
    Send(TVM_SETTEXTCOLOR, 0, m_form.Colors().fieldText);
}

void NativeTreeView::ShowContent() {
    const auto& nodes = m_model.Nodes();
    while (m_items.size() < nodes.size()) {
        const TreeView::Node& node = nodes[m_items.size()];
        TVINSERTSTRUCTW insert{};
        insert.hParent = node.parent == TreeView::kNone ? TVI_ROOT : m_items[node.parent];
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_STATE;
        insert.item.pszText = const_cast<wchar_t*>(node.text.c_str());
        insert.item.lParam = static_cast<LPARAM>(m_items.size());
        insert.item.state = insert.item.stateMask = node.expanded ? TVIS_EXPANDED : 0;
        m_items.push_back(reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMW, 0, &insert)));
    }
    InvalidateRect(Handle(), nullptr, TRUE);  // A category may have gained its button.
}

LRESULT NativeTreeView::OnNotify(NMHDR& header) {
    if (header.code == TVN_SELCHANGEDW) {
        const TVITEMW& item = reinterpret_cast<NMTREEVIEWW&>(header).itemNew;
        m_model.Select(item.hItem ? static_cast<int>(item.lParam) : TreeView::kNone);
    }
    return 0;
}

NativeListView::NativeListView(ListView& list, FormWindow& form)
    : Native(list, form,
             {WC_LISTVIEWW, WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
              WS_EX_CLIENTEDGE}) {}

void NativeListView::OnCreated() {
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    ShowColumns();
}

void NativeListView::ShowContent() {
    if (m_model.Rows().empty()) {
        Send(LVM_SETITEMCOUNT, 0);
        ShowColumns();
    } else if (!std::exchange(m_countIsStale, true)) {
        PostMessageW(Handle(), kUpdateCount, 0, 0);  // Once for a whole run of new rows.
    }
}

void NativeListView::ShowColumns() {
    while (Send(LVM_DELETECOLUMN, 0)) continue;
    for (WPARAM index = 0; const auto& [caption, width] : m_model.Columns()) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = const_cast<wchar_t*>(caption.c_str());
        column.cx = ToPixels(width);
        Send(LVM_INSERTCOLUMNW, index++, &column);
    }
}

// The selection is a position, which after sorting is another row's.
void NativeListView::ShowSelection() {
    ListView_SetItemState(Handle(), -1, 0, LVIS_SELECTED);
}

LRESULT NativeListView::OnNotify(NMHDR& header) {
    if (header.code == LVN_ODFINDITEMW) return -1;  // Or every letter typed would select the first row.
    if (header.code == LVN_GETDISPINFOW) {
        LVITEMW& item = reinterpret_cast<NMLVDISPINFOW&>(header).item;
        if (item.mask & LVIF_TEXT) {
            lstrcpynW(item.pszText, m_model.Rows().at(item.iItem).at(item.iSubItem).c_str(), item.cchTextMax);
        }
    } else if (header.code == LVN_COLUMNCLICK) {
        Raise(m_model.onColumnClick, reinterpret_cast<NMLISTVIEW&>(header).iSubItem);
    } else if (header.code == static_cast<UINT>(NM_CLICK) || header.code == LVN_ITEMCHANGED) {
        const int row = ListView_GetNextItem(Handle(), -1, LVNI_SELECTED);
        if (row >= 0) Raise(m_model.onItemClick, row);
    }
    return 0;
}

LRESULT NativeListView::OnMessage(const Message& message) {
    if (message.id != kUpdateCount) return Native::OnMessage(message);
    m_countIsStale = false;
    Send(LVM_SETITEMCOUNT, m_model.Rows().size(), LVSICF_NOSCROLL);
    InvalidateRect(Handle(), nullptr, TRUE);
    return 0;
}

}  // namespace vantrel::win32
