// The views of list boxes, trees and list views.
#pragma once

#include "win32/ui/native_control.h"

namespace vantrel::win32 {

class NativeListBox : public Native<ListBox> {
public:
    NativeListBox(ListBox& list, FormWindow& form);

private:
    void ShowText() override {}
    void ShowContent() override;
    void ShowSelection() override;
    void OnCommand(int code) override;
    LRESULT OnMessage(const Message& message) override;
};

class NativeTreeView : public Native<TreeView> {
public:
    NativeTreeView(TreeView& tree, FormWindow& form);

private:
    void OnCreated() override;
    void ShowContent() override;
    LRESULT OnNotify(NMHDR& header) override;

    std::vector<HTREEITEM> m_items;  // By node.
};

// The window holds no rows; it asks for the texts that it paints.
class NativeListView : public Native<ListView> {
public:
    NativeListView(ListView& list, FormWindow& form);

private:
    void OnCreated() override;
    void ShowContent() override;
    void ShowSelection() override;
    LRESULT OnNotify(NMHDR& header) override;
    LRESULT OnMessage(const Message& message) override;
    void ShowColumns();

    bool m_countIsStale = false;
};

}  // namespace vantrel::win32
