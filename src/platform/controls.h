// The controls that forms are made of. The grid has a file of its own.
#pragma once

#include "platform/control.h"

namespace vantrel {

class Label : public Control {
public:
    using Control::Control;
};

// Only a drawing: the controls that it surrounds belong to the form.
class Frame : public Control {
public:
    using Control::Control;
};

class PictureBox : public Control, public Container {
public:
    using Control::Control;
    Form& OwnerForm() override { return m_parent.OwnerForm(); }
};

class Button : public Control {
public:
    using Control::Control;
    void Click() const;

    int picture = 0;  // A bitmap resource to show instead of the text.
    std::function<void()> onClick;
};

class CheckBox : public Control {
public:
    using Control::Control;
    bool Checked() const { return m_checked; }
    void SetChecked(bool checked);

private:
    bool m_checked = false;
};

class TextBox : public Control {
public:
    using Control::Control;

    bool multiLine = false;
    bool readOnly = false;
};

// Steps the number in a text box.
class UpDown : public Control {
public:
    UpDown(Container& parent, Rect place, TextBox& buddy, int min, int max)
        : Control(parent, place), m_buddy(buddy), m_min(min), m_max(max) {}
    void Step(int delta);

private:
    TextBox& m_buddy;
    int m_min, m_max;
};

// Texts of which at most one is selected.
class ListControl : public Control {
public:
    static constexpr int kNone = -1;

    using Control::Control;
    const std::vector<std::wstring>& Items() const { return m_items; }
    int ListCount() const { return static_cast<int>(m_items.size()); }
    // Leaves nothing selected.
    void SetItems(std::vector<std::wstring> items);
    // The selection stays with its entry.
    void InsertItem(int index, std::wstring text);
    void RemoveItem(int index);

    int ListIndex() const { return m_index; }
    // The control's text becomes that of the entry.
    void Select(int index);

private:
    std::vector<std::wstring> m_items;
    int m_index = kNone;
};

class ListBox : public ListControl {
public:
    using ListControl::ListControl;
    // The position of the entry at that height; ListCount() below the last one.
    int IndexAt(int y) const;

    // Kept up to date by the view.
    int topIndex = 0;
    int itemHeight = 195;
};

class ComboBox : public ListControl {
public:
    using ListControl::ListControl;

    bool editable = false;
};

// A column of option buttons, one for each item, that share the control's place evenly.
class OptionGroup : public ListControl {
public:
    using ListControl::ListControl;
};

class TabStrip : public ListControl {
public:
    static constexpr int kTabHeight = 360;

    using ListControl::ListControl;
    // The area below the tabs, in the coordinates of the strip's container.
    Rect ClientArea() const;

    std::vector<std::wstring> tabTooltips;
};

// Nodes are only ever added, and are known by the order in which that happened.
class TreeView : public Control {
public:
    static constexpr int kNone = -1;

    struct Node {
        int parent;
        std::wstring text;
        bool expanded = false;
        int children = 0;
    };

    using Control::Control;
    const std::vector<Node>& Nodes() const { return m_nodes; }
    int AddNode(int parent, std::wstring text, bool expanded = false);
    int SelectedNode() const { return m_selected; }
    void Select(int node);

private:
    std::vector<Node> m_nodes;
    int m_selected = kNone;
};

// A table with a header, full-row selection and grid lines.
class ListView : public Control {
public:
    struct Column {
        std::wstring caption;
        int width;
    };
    using Row = std::vector<std::wstring>;

    using Control::Control;
    const std::vector<Column>& Columns() const { return m_columns; }
    const std::vector<Row>& Rows() const { return m_rows; }
    // Also removes all rows.
    void Reset(std::vector<Column> columns);
    void AddRow(Row row);
    void Sort(const std::function<bool(const Row&, const Row&)>& less);

    std::function<void(int column)> onColumnClick;
    std::function<void(int row)> onItemClick;

private:
    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
};

}  // namespace vantrel
