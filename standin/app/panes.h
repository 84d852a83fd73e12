// The windows inside the main window: one kind of pane for each kind of IdeWindow.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <map>
#include <optional>

#include "com/ole_host.h"
#include "model/ide.h"
#include "win32/base/window.h"

namespace standin {

using vantrel::win32::Message;
using vantrel::win32::Window;

// What a pane needs from the main window.
struct PaneHost {
    HWND parent;
    HFONT font, codeFont;
    std::function<void(const wchar_t* bar, POINT screen)> showMenu;
};

class Pane : public Window {
public:
    Pane(IdeWindow& model, const PaneHost& host)
        : m_model(std::static_pointer_cast<IdeWindow>(model.shared_from_this())), m_host(host) {}

    // Brings the window up to date with the model.
    virtual void Refresh() {}
    // A command of the Edit menu.
    virtual void Edit(BuiltIn) {}
    virtual void OnNotify(const NMHDR&) {}

protected:
    LRESULT OnMessage(const Message& message) override;
    virtual const wchar_t* ContextMenu() const { return nullptr; }
    // A pane outlives its model's removal until the next refresh.
    bool IsOpen() const;

    const std::shared_ptr<IdeWindow> m_model;
    const PaneHost& m_host;
};

// The Immediate window, and the base of code windows.
class TextPane : public Pane {
public:
    TextPane(IdeWindow& model, const PaneHost& host);
    void Edit(BuiltIn command) override;

protected:
    LRESULT OnMessage(const Message& message) override;
    const wchar_t* ContextMenu() const override { return L"Immediate Window"; }
};

class CodeEditor : public TextPane {
public:
    using TextPane::TextPane;
    void Refresh() override;
    void Edit(BuiltIn command) override;

private:
    LRESULT OnMessage(const Message& message) override;
    const wchar_t* ContextMenu() const override { return L"Code Window"; }
    void ReadBack();
    int Offset(int line, int column) const;

    int m_shownRevision = -1;
    Selection m_shownSelection;
};

// Draws a form's controls as boxes that can be selected.
class DesignerPane : public Pane {
public:
    DesignerPane(IdeWindow& model, const PaneHost& host);
    void Refresh() override { InvalidateRect(Handle(), nullptr, FALSE); }
    void Edit(BuiltIn command) override;

private:
    class NameEditor : public Window {
    public:
        std::function<void(const std::wstring&)> onEnter;

    private:
        LRESULT OnMessage(const Message& message) override;
    };

    LRESULT OnMessage(const Message& message) override;
    const wchar_t* ContextMenu() const override { return Form().selection.empty() ? L"Forms" : L"Controls"; }
    Designer& Form() const { return *m_model->component->designer; }
    void Paint();
    void SelectAt(POINT point, bool toggle, bool keepSelection);
    void BeginRename();

    NameEditor m_nameEditor;
};

class ProjectPane : public Pane {
public:
    ProjectPane(IdeWindow& model, const PaneHost& host);
    void Refresh() override;
    void OnNotify(const NMHDR& header) override;

private:
    LRESULT OnMessage(const Message& message) override;
    void OpenSelected() const;

    std::shared_ptr<Project> m_shown;
    std::map<Component*, HTREEITEM> m_items;
    bool m_refreshing = false;
};

// A docked window: a title, a close button and an add-in's control.
class ToolPane : public Pane {
public:
    ToolPane(IdeWindow& model, const PaneHost& host, const std::wstring& progId);
    ComPtr<IDispatch> Document() const { return m_control->Document(); }

private:
    LRESULT OnMessage(const Message& message) override;

    Window m_title, m_close, m_site;
    std::optional<OleHost> m_control;
};

}  // namespace standin
