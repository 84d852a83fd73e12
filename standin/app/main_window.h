// The stand-in IDE as a program: the model, the add-ins and the window that shows them.
#pragma once

#include <map>
#include <optional>

#include "app/bar_views.h"
#include "app/panes.h"
#include "com/add_in_manager.h"

namespace standin {

class MainWindow : public Window, private Shell {
public:
    MainWindow();
    // Shuts the add-ins down, as closing the IDE does.
    ~MainWindow() override;

    Ide& Model() const { return *m_ide; }
    AddInManager& AddIns() { return m_addIns; }
    // Tells the user about files that cannot be used, and shows the first component's code.
    void OpenProject(const std::wstring& file);
    // Runs a step; if it fails, tells the user why.
    void Try(const std::wstring& what, const std::function<void()>& step) const;

    // Brings every window up to date now, not at the next turn of the message loop.
    void Refresh();
    HWND PaneOf(IdeWindow& window);

private:
    std::string ReadFile(const std::wstring& path) override;
    void WriteFile(const std::wstring& path, const std::string& bytes) override;
    std::wstring Decode(std::string_view bytes) override;
    std::string Encode(std::wstring_view text) override;
    Face ClipboardFace() override { return ReadClipboardFace(); }
    Object Embed(IdeWindow& window, const std::wstring& progId) override;
    void Changed() override;
    void Focus(IdeWindow& window) override { SetFocus(PaneOf(window)); }

    LRESULT OnMessage(const Message& message) override;
    void OnNotify(NMHDR& header);
    void ClickSoon(std::shared_ptr<BarControl> control);
    void Execute(BuiltIn command);
    void ChooseProject();
    void Save() const;
    // False if the user would rather go on.
    bool OfferToSave() const;

    void SyncPanes();
    void SyncTabs();
    void Layout();

    bool m_refreshPosted = false;
    vantrel::win32::UniqueFont m_font, m_codeFont;
    std::shared_ptr<Ide> m_ide;
    AddInManager m_addIns;
    PaneHost m_paneHost;
    std::optional<BarViews> m_bars;
    Window m_tabs, m_immediateTitle;
    std::vector<IdeWindow*> m_documents;  // By tab.
    std::vector<std::wstring> m_tabCaptions;
    std::map<IdeWindow*, std::unique_ptr<Pane>> m_panes;
    std::shared_ptr<BarControl> m_clicked;
};

// COM and the common controls, for as long as the object lives.
class Apartment {
public:
    Apartment();
    Apartment(const Apartment&) = delete;
    ~Apartment() { OleUninitialize(); }
};

}  // namespace standin
