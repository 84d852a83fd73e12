#include "host/menus.h"

#include <algorithm>

namespace vantrel {
namespace {

constexpr int kTriesForAFace = 3;
constexpr size_t kMaxStoredButtons = 31;
constexpr size_t kDesignerButtons[] = {15, 16, 17, 18};

}  // namespace

FaceCarrier::FaceCarrier(Clipboard& clipboard) : m_clipboard(clipboard) {
    m_usable = Attempt([&] { m_restore = clipboard.Preserve(); });
}

// PasteFace fails while another program has the clipboard open, which SetBitmap then waits out.
void FaceCarrier::Carry(int face, const ColorMap& colors, const ide::CommandBarControl& control) {
    for (int tries = 0; m_usable && tries < kTriesForAFace; ++tries) {
        m_usable = Attempt([&] { m_clipboard.SetBitmap(face, colors); });
        if (m_usable && Attempt([&] { control.PasteFace(); })) return;
    }
}

void Menus::Build(const ItemHook& hookItem) {
    m_carrierDuringBuild = std::make_unique<FaceCarrier>(m_state.clipboard);
    Attempt([&] {
        cbToolBar = m_state.VBInst.CommandBars().Add(kToolBarName);
        cbToolBar.SetPosition(ide::kBarTop);
    });
    // Removes what an IDE that ended without disconnecting us has left there.
    for (const wchar_t* name : {L"Code Window", L"Forms"}) {
        Attempt([&] { m_state.VBInst.CommandBars().Item(name).Reset(); });
    }
    for (int popup = 0; popup < kPopupCount; ++popup) {
        auto [caption, hostBar, before, beginGroup] = kPopups[popup];
        m_popups[popup] = AddMainMenu(caption, ide::kControlPopup, hostBar, beginGroup, before);
    }
    for (const Command& command : Commands()) {
        Attempt([&] { AddItem(command, hookItem); });
        if (command.button.text && command.id != i_About) AddButton(command);
    }
    AddButton(*FindCommand(i_About));
    m_carrierDuringBuild.reset();
}

void Menus::Remove() {
    for (const Popup popup : {popIDE, popMeasure, popCodeCheck, popControlCheck, popFormDesign, popOption,
                              popComments, popStdCode, popImmediate}) {
        Attempt([&] { std::exchange(m_popups[popup], {}).Delete(); });
    }
    Attempt([&] { std::exchange(cbToolBar, {}).Delete(); });
    tbButtons.clear();
    ctlAutoSave = ctlTimeRec = {};
}

ide::CommandBarControl Menus::AddMainMenu(const std::wstring& sCaption, int iMenuType,
                                          const std::wstring& strMenuName, bool bHasSeperate,
                                          int& iBefore) const {
    ide::CommandBarControl popup;
    Attempt([&] {
        const ide::CommandBarControls controls = m_state.VBInst.CommandBars().Item(strMenuName).Controls();
        const int count = controls.Count();
        if (count > 0) iBefore = std::min(iBefore, count);
        popup = count > 0 ? controls.Insert(iMenuType, iBefore) : controls.Append(iMenuType);
    });
    if (!popup) return {};
    Attempt([&] { popup.SetCaption(sCaption); });
    if (bHasSeperate) Attempt([&] { popup.BeginGroup(); });
    return popup;
}

ide::CommandBarControl Menus::AddSubMenu(const std::wstring& sCaption, const Object& mnuMain, int iIcon,
                                         bool bHasSeperate) const {
    const ide::CommandBarControl item = ide::CommandBarControls::Of(mnuMain).Append(ide::kControlButton);
    item.SetCaption(sCaption);
    SetFace(item, iIcon);
    if (bHasSeperate) item.BeginGroup();
    return item;
}

ide::CommandBarControl Menus::AddToolBar(const std::wstring& sCaption, const Object& mnuMain, int iIndex,
                                         int iIcon, bool bHasSeperate) {
    ide::CommandBarControl button;
    Attempt([&] {
        button = ide::CommandBarControls::Of(mnuMain).Append(ide::kControlButton, std::to_wstring(iIndex));
    });
    // Stored even when it is missing, so that the others keep their places.
    if (tbButtons.size() < kMaxStoredButtons) tbButtons.push_back(button);
    if (!button) return {};
    Attempt([&] { button.SetCaption(sCaption); });
    SetFace(button, iIcon);
    if (bHasSeperate) Attempt([&] { button.BeginGroup(); });
    return button;
}

void Menus::UpdateToggle(ToolBarIndex id) const {
    const ide::CommandBarControl& item = id == i_IDEAutoSave ? ctlAutoSave : ctlTimeRec;
    const Look look = LookOf(*FindCommand(id));
    Attempt([&] { item.SetCaption(look.caption); });
    SetFace(item, look.face);
}

void Menus::EnableDesignerButtons(bool enabled) const {
    for (const size_t index : kDesignerButtons) Attempt([&] { tbButtons.at(index).SetEnabled(enabled); });
}

Menus::Look Menus::LookOf(const Command& command) const {
    const bool off = (command.id == i_IDEAutoSave && !m_state.gAutoSave) ||
                     (command.id == i_TimeRecPlay && !m_state.gTimeRecord);
    return off ? Look{command.offCaption, command.face + 1} : Look{command.item.text, command.face};
}

void Menus::AddItem(const Command& command, const ItemHook& hookItem) {
    const Look look = LookOf(command);
    const auto item = AddSubMenu(look.caption, m_popups[command.popup], look.face, command.item.beginGroup);
    if (command.id == i_IDEAutoSave) ctlAutoSave = item;
    if (command.id == i_TimeRecPlay) ctlTimeRec = item;
    hookItem(command, item);
}

void Menus::AddButton(const Command& command) {
    AddToolBar(command.button.text, cbToolBar, command.id, command.face, command.button.beginGroup);
}

void Menus::SetFace(const ide::CommandBarControl& control, int face) const {
    if (face == 0) return;
    if (m_carrierDuringBuild) return m_carrierDuringBuild->Carry(face, tMenuColorMap, control);
    FaceCarrier(m_state.clipboard).Carry(face, tMenuColorMap, control);
}

}  // namespace vantrel
