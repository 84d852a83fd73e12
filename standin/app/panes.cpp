/*
 * Keeps Win32 controls and the IDE model in step, for text, the project tree and docked add-in
 * controls. Refresh copies the model into a control when its revision, selection or project
 * differs from what was last shown, and input handlers write the user's changes back. Derived
 * handlers pass what they do not consume down to Pane::OnMessage, which handles activation and
 * context menus for all of them. IsOpen guards calls for a model window that has been closed while
 * its pane still exists.
 */
#include "app/panes.h"

#include <windowsx.h>

#include <algorithm>

namespace standin {

using namespace vantrel::win32;

LRESULT Pane::OnMessage(const Message& message) {
    if (message.id == WM_SETFOCUS && IsOpen()) m_model->ide.Activate(*m_model);
    if (message.id != WM_CONTEXTMENU || !IsOpen() || !ContextMenu()) return Window::OnMessage(message);

    // Taking the focus also activates this pane's window in the model, so the command chosen from
    // the menu acts on this pane.
    SetFocus(Handle());
    POINT at{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
    if (at.x == -1 && at.y == -1) {  // From the keyboard.
        // There is no mouse position to use, so the menu opens at the caret, converted from client
        // to screen coordinates.
        GetCaretPos(&at);
        ClientToScreen(Handle(), &at);
    }
    m_host.showMenu(ContextMenu(), at);
    return 0;
}

bool Pane::IsOpen() const {
    return m_model->visible && std::ranges::count(m_model->ide.windows, m_model) > 0;
}

TextPane::TextPane(IdeWindow& model, const PaneHost& host) : Pane(model, host) {
    Create(WC_EDITW, WS_CHILD | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_NOHIDESEL, WS_EX_CLIENTEDGE,
           host.parent);
    SetWindowFont(Handle(), host.codeFont, FALSE);
    // Zero lifts the default limit on typed text, which a long module could reach.
    Send(EM_SETLIMITTEXT, 0);
}

void TextPane::Edit(BuiltIn command) {
    static const std::map<BuiltIn, UINT> kMessages = {{BuiltIn::Undo, WM_UNDO},
                                                      {BuiltIn::Cut, WM_CUT},
                                                      {BuiltIn::Copy, WM_COPY},
                                                      {BuiltIn::Paste, WM_PASTE},
                                                      {BuiltIn::Delete, WM_CLEAR}};
    // Commands that are neither in the map nor SelectAll are ignored.
    if (kMessages.contains(command)) Send(kMessages.at(command));
    if (command == BuiltIn::SelectAll) Send(EM_SETSEL, 0, -1);
}

LRESULT TextPane::OnMessage(const Message& message) {
    constexpr WPARAM kCtrlA = 1;
    if (message.id != WM_CHAR || message.wParam != kCtrlA) return Pane::OnMessage(message);
    // Edit is virtual, so in a code window the new selection also reaches the model.
    Edit(BuiltIn::SelectAll);
    return 0;
}

void CodeEditor::Refresh() {
    const Component& component = *m_model->component;
    // The shown revision starts at -1, so that the first refresh loads the text.
    const bool edited =
        std::exchange(m_shownRevision, component.module->revision) != component.module->revision;
    // Read before the text is replaced, which scrolls the control to the top. The model counts
    // lines from 1, the control from 0.
    int topLine = static_cast<int>(Send(EM_GETFIRSTVISIBLELINE)) + 1;
    if (edited) SetWindowTextW(Handle(), component.module->Text().c_str());
    if (edited || m_shownSelection != component.pane->selection) {
        const Selection& selection = m_shownSelection = component.pane->selection;
        Send(EM_SETSEL, Offset(selection.startLine, selection.startColumn),
             Offset(selection.endLine, selection.endColumn));
    }
    // A wanted top line is used once and cleared, or each later refresh would scroll the user back
    // to it.
    topLine = std::exchange(component.pane->wantedTopLine, std::nullopt).value_or(topLine);
    Send(EM_LINESCROLL, 0, topLine - 1 - Send(EM_GETFIRSTVISIBLELINE));
}

void CodeEditor::Edit(BuiltIn command) {
    TextPane::Edit(command);
    // Menu commands change the control without a key message, so the result is fetched here.
    ReadBack();
}

LRESULT CodeEditor::OnMessage(const Message& message) {
    const bool isInput = message.id == WM_KEYDOWN || message.id == WM_CHAR || message.id == WM_IME_CHAR ||
                         message.id == WM_IME_COMPOSITION || message.id == WM_LBUTTONUP;
    if (!isInput || !IsOpen()) return TextPane::OnMessage(message);
    Refresh();  // Or typing would undo what an add-in has just written.
    const LRESULT result = TextPane::OnMessage(message);
    ReadBack();
    return result;
}

void CodeEditor::ReadBack() {
    const Component& component = *m_model->component;
    if (Send(EM_GETMODIFY)) {
        component.module->SetText(WindowText(Handle()));
        // Remembers the revision after the user's own edit, so that the next refresh does not
        // reload the text and lose the undo state.
        m_shownRevision = component.module->revision;
        Send(EM_SETMODIFY, FALSE);
    }
    DWORD start = 0, end = 0;
    // The pointers deliver full 32-bit offsets; the return value has only 16 bits for each.
    Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), &end);
    const auto line = [&](DWORD offset) { return static_cast<int>(Send(EM_LINEFROMCHAR, offset)) + 1; };
    const auto column = [&](DWORD offset) { return static_cast<int>(offset) - Offset(line(offset), 1) + 1; };
    component.pane->selection = m_shownSelection = {line(start), column(start), line(end), column(end)};
}

// Positions past the end are pulled back: a line too high becomes the last one, and column 50 in a
// line of 8 characters becomes the line's end. EM_LINELENGTH expects a character offset, not a
// line number.
int CodeEditor::Offset(int line, int column) const {
    const LRESULT start = Send(EM_LINEINDEX, std::min<LRESULT>(line, Send(EM_GETLINECOUNT)) - 1);
    return static_cast<int>(start + std::min<LRESULT>(column - 1, Send(EM_LINELENGTH, start)));
}

ProjectPane::ProjectPane(IdeWindow& model, const PaneHost& host) : Pane(model, host) {
    Create(WC_TREEVIEWW, WS_CHILD | TVS_HASLINES | TVS_SHOWSELALWAYS, WS_EX_CLIENTEDGE, host.parent);
    SetWindowFont(Handle(), host.font, FALSE);
}

void ProjectPane::Refresh() {
    const auto insert = [&](HTREEITEM parent, std::wstring text, Component* component) {
        TVINSERTSTRUCTW node{parent, TVI_LAST, {}};
        node.item.mask = TVIF_TEXT | TVIF_PARAM;
        node.item.pszText = text.data();
        node.item.lParam = reinterpret_cast<LPARAM>(component);
        return reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMW, 0, &node));
    };
    const Ide& ide = m_model->ide;
    // The tree reports selection changes made by code as well; while the flag is set, OnNotify
    // does not pass them to the model.
    m_refreshing = true;
    // The tree is rebuilt only for another project. Holding the shown one keeps its components
    // alive for the pointers in the items, and keeps its address from being reused by a new
    // project.
    if (std::exchange(m_shown, ide.project) != ide.project) {
        Send(TVM_DELETEITEM, 0, TVI_ROOT);
        m_items.clear();
        if (m_shown) {
            const HTREEITEM root = insert(TVI_ROOT, m_shown->name, nullptr);
            for (const auto& component : m_shown->components) {
                // "Forms\Main.frm" is shown as "Main.frm". Without a separator, npos + 1 wraps to
                // 0 and the whole name is kept.
                const std::wstring file =
                    component->fileName.substr(component->fileName.find_last_of(L"\\/") + 1);
                m_items[component.get()] =
                    insert(root, component->name + L" (" + file + L")", component.get());
            }
            Send(TVM_EXPAND, TVE_EXPAND, root);
        }
    }
    if (ide.selectedComponent) Send(TVM_SELECTITEM, TVGN_CARET, m_items.at(ide.selectedComponent));
    m_refreshing = false;
}

void ProjectPane::OnNotify(const NMHDR& header) {
    // Until the next refresh, the items may still point at components of a project that has been
    // replaced. The root item carries null, so choosing it selects no component.
    if (m_refreshing || m_shown != m_model->ide.project || header.code != TVN_SELCHANGEDW) return;
    m_model->ide.Select(
        reinterpret_cast<Component*>(reinterpret_cast<const NMTREEVIEWW&>(header).itemNew.lParam));
}

LRESULT ProjectPane::OnMessage(const Message& message) {
    // Double click and Enter are consumed here, so the tree does not act on them as well.
    if (message.id != WM_LBUTTONDBLCLK && (message.id != WM_CHAR || message.wParam != VK_RETURN)) {
        return Pane::OnMessage(message);
    }
    OpenSelected();
    return 0;
}

void ProjectPane::OpenSelected() const {
    Ide& ide = m_model->ide;
    Component* component = ide.selectedComponent;
    if (!component || !component->module) return;
    ide.SetFocus(ide.WindowOf(*component, component->designer ? WindowType::Designer : WindowType::Code));
}

ToolPane::ToolPane(IdeWindow& model, const PaneHost& host, const std::wstring& progId) : Pane(model, host) {
    Create(PlainClass(), WS_CHILD | WS_CLIPCHILDREN | WS_BORDER, 0, host.parent);
    m_title.Create(WC_STATICW, WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE | SS_ENDELLIPSIS, 0, Handle());
    m_close.Create(WC_BUTTONW, WS_CHILD | WS_VISIBLE, 0, Handle(), IDCLOSE);
    m_site.Create(PlainClass(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, Handle());
    for (const auto& [window, text] : {std::pair(&m_title, L" " + model.caption), {&m_close, L"×"}}) {
        SetWindowFont(window->Handle(), host.font, FALSE);
        SetWindowTextW(window->Handle(), text.c_str());
    }
    // Created last, because the control needs the site window as its parent.
    m_control.emplace(progId, m_site.Handle());
}

LRESULT ToolPane::OnMessage(const Message& message) {
    if (message.id == WM_SIZE) {
        const int width = LOWORD(message.lParam), height = HIWORD(message.lParam), bar = ToPixels(300);
        MoveWindow(m_title.Handle(), 0, 0, width - bar, bar, TRUE);
        MoveWindow(m_close.Handle(), width - bar, 0, bar, bar, TRUE);
        MoveWindow(m_site.Handle(), 0, bar, width, height - bar, TRUE);
    }
    if (message.id == WM_COMMAND && LOWORD(message.wParam) == IDCLOSE) m_model->ide.Close(*m_model);
    // The add-in's control takes the focus itself, so a click in it shows up here only as
    // WM_MOUSEACTIVATE, passed up from the child window.
    if (message.id == WM_MOUSEACTIVATE && IsOpen()) m_model->ide.Activate(*m_model);
    if (message.id == WM_SETFOCUS) SetFocus(m_site.Handle());
    return Pane::OnMessage(message);
}

}  // namespace standin
