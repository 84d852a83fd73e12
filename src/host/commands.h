// The command table. The menus, the toolbar and both click roads all read it.
#pragma once

#include <array>
#include <span>

namespace vantrel {

class Connect;

enum ToolBarIndex : int {
#include "host/tool_bar_index.inc"
};

inline constexpr wchar_t kToolBarName[] = L"Code Vantrel";

// In the order in which they are created.
enum Popup {
    popIDE,
    popMeasure,
    popCodeCheck,
    popControlCheck,
    popFormDesign,
    popStdCode,
    popComments,
    popOption,
    popImmediate,
    kPopupCount
};

struct PopupEntry {
    const wchar_t* caption;
    const wchar_t* hostBar;
    int before;
    bool beginGroup;
};

struct Caption {
    const wchar_t* text = nullptr;
    bool beginGroup = false;
};

struct Command {
    ToolBarIndex id;
    const wchar_t* sink;  // The name under which Connect publishes the item's event source.
    void (Connect::*handler)();
    int face;
    Popup popup;
    Caption item;
    Caption button = {};
    // A toggle shows this caption, and the face after its own, while it is switched off.
    const wchar_t* offCaption = nullptr;
};

extern const std::array<PopupEntry, kPopupCount> kPopups;
// In the order in which the items are created.
std::span<const Command> Commands();
// What a toolbar button with that id as its Parameter runs, if anything.
const Command* FindCommand(int id);

}  // namespace vantrel
