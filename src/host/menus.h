// Our popups in the IDE's context menus, and our toolbar.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "common/shared_state.h"
#include "host/commands.h"

namespace vantrel {

// The bars take a face only from the clipboard. This borrows it for one face or many, and then puts its
// content back. If that cannot be saved, or the clipboard stays locked, we do without the faces.
class FaceCarrier {
public:
    explicit FaceCarrier(Clipboard& clipboard);
    void Carry(int face, const ColorMap& colors, const ide::CommandBarControl& control);

private:
    Clipboard& m_clipboard;
    ScopeGuard m_restore;
    bool m_usable;
};

class Menus {
public:
    using ItemHook = std::function<void(const Command&, const ide::CommandBarControl&)>;

    explicit Menus(const SharedState& state) : m_state(state) {}

    // Each popup, item and button is a step of its own that is skipped if it fails.
    void Build(const ItemHook& hookItem);
    void Remove();

    // Nothing if the IDE has no bar of that name. Lowers iBefore on a bar with fewer controls.
    ide::CommandBarControl AddMainMenu(const std::wstring& sCaption, int iMenuType,
                                       const std::wstring& strMenuName, bool bHasSeperate,
                                       int& iBefore) const;
    ide::CommandBarControl AddSubMenu(const std::wstring& sCaption, const Object& mnuMain, int iIcon,
                                      bool bHasSeperate) const;
    ide::CommandBarControl AddToolBar(const std::wstring& sCaption, const Object& mnuMain, int iIndex,
                                      int iIcon, bool bHasSeperate);

    void ShowToolBar() const { cbToolBar.SetVisible(true); }
    // Gives the item of i_IDEAutoSave or i_TimeRecPlay the caption and face of its present state.
    void UpdateToggle(ToolBarIndex id) const;
    void EnableDesignerButtons(bool enabled) const;

    ColorMap tMenuColorMap;

private:
    struct Look {
        const wchar_t* caption;
        int face;
    };

    Look LookOf(const Command& command) const;
    void AddItem(const Command& command, const ItemHook& hookItem);
    void AddButton(const Command& command);
    void SetFace(const ide::CommandBarControl& control, int face) const;

    const SharedState& m_state;
    std::array<ide::CommandBarControl, kPopupCount> m_popups;
    ide::CommandBar cbToolBar;
    std::vector<ide::CommandBarControl> tbButtons;
    ide::CommandBarControl ctlAutoSave, ctlTimeRec;
    std::unique_ptr<FaceCarrier> m_carrierDuringBuild;
};

}  // namespace vantrel
