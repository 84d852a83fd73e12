// The IDE's menus, context menus and toolbars, as far as we use them.
#pragma once

#include "platform/automation.h"

namespace vantrel::ide {

inline constexpr int kControlButton = 1;
inline constexpr int kControlPopup = 10;
inline constexpr int kBarTop = 1;
// Any other Id makes a control one of the IDE's own commands, such as Save or Paste.
inline constexpr int kCustomId = 1;

// A handle to one control in the IDE. It holds no state of its own, so each getter asks the IDE
// again and each setter takes effect at once.
struct CommandBarControl : Object {
    bool IsCustom() const { return Call(L"Id").Number() == kCustomId; }
    Value Parameter() const { return Call(L"Parameter"); }
    // Takes two calls, first for the Parent object and then for its Name.
    std::wstring BarName() const { return Call(L"Parent").AsObject().Call(L"Name").Text(); }
    bool Enabled() const { return Call(L"Enabled").Flag(); }
    void SetEnabled(bool enabled) const { Put(L"Enabled", enabled); }
    void SetCaption(const std::wstring& caption) const { Put(L"Caption", caption); }
    // Draws the separator in front of this control. It is only ever switched on here.
    void BeginGroup() const { Put(L"BeginGroup", true); }
    // The picture comes from the clipboard, so it has to be put there before this call.
    void PasteFace() const { Call(L"PasteFace"); }
    void Delete() const { Call(L"Delete"); }
};

struct CommandBarControls : Object {
    // The controls of a bar or of a popup.
    static CommandBarControls Of(const Object& owner) { return {owner.Call(L"Controls").AsObject()}; }

    int Count() const { return Call(L"Count").Number(); }
    CommandBarControl Item(int index) const { return {Call(L"Item", index).AsObject()}; }
    std::vector<CommandBarControl> All() const { return Items<CommandBarControl>(); }
    CommandBarControl Append(int type) const { return {Call(L"Add", type).AsObject()}; }
    // With kCustomId as the Id, IsCustom() holds for the new control, and Parameter() gives back
    // the string passed here. That lets the add-in find its own controls again.
    CommandBarControl Append(int type, const std::wstring& parameter) const {
        return {Call(L"Add", type, kCustomId, parameter).AsObject()};
    }
    // Add takes its arguments by position: type, Id, parameter, before. The two Missing values
    // keep the places of the middle ones, so `before` must stay fourth. The new control goes in
    // front of the one at that index, which counts from 1.
    CommandBarControl Insert(int type, int before) const {
        return {Call(L"Add", type, Missing{}, Missing{}, before).AsObject()};
    }
};

struct CommandBar : Object {
    CommandBarControls Controls() const { return CommandBarControls::Of(*this); }
    void SetPosition(int position) const { Put(L"Position", position); }
    void SetVisible(bool visible) const { Put(L"Visible", visible); }
    // Brings a built-in bar back to its default controls, which also drops the custom ones on it.
    void Reset() const { Call(L"Reset"); }
    void Delete() const { Call(L"Delete"); }
};

struct CommandBars : Object {
    CommandBar Item(const std::wstring& name) const { return {Call(L"Item", name).AsObject()}; }
    std::vector<CommandBar> All() const { return Items<CommandBar>(); }
    CommandBar Add(const std::wstring& name) const { return {Call(L"Add", name).AsObject()}; }
    CommandBar ActiveMenuBar() const { return {Call(L"ActiveMenuBar").AsObject()}; }
};

}  // namespace vantrel::ide
