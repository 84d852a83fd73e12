// Hooks the top-level controls of command bars. A root holds one child for each control, and
// raises all their clicks as its own.
#pragma once

#include <functional>
#include <list>

#include "platform/event_sink.h"
#include "platform/ide.h"
#include "platform/services.h"

namespace vantrel {

class clsCmdEvent {
public:
    using ClickHandler =
        std::function<void(const ide::CommandBarControl&, bool& handled, bool& cancelDefault)>;

    explicit clsCmdEvent(Screen& screen);

    // Makes this a root. If a control cannot be hooked, tells the user and fails; the ones before it stay
    // hooked.
    void SetEvents(const ide::VBE& VBApp, bool OnlyActiveBar = false);
    // Makes this a child that passes the control's clicks to `parent`.
    void SetBarControl(ClickHandler parent, const ide::VBE& VBApp, const ide::CommandBarControl& control);
    void CmdClick(const ide::CommandBarControl& control, bool& handled, bool& cancelDefault) const;

    ide::CommandBarControl BarControl;
    ClickHandler Click;

private:
    void HookBarControls(const ide::VBE& VBApp, const ide::CommandBar& bar);

    Screen& m_screen;
    ClickHandler mParent;
    EventSink m_BarEvents;
    std::list<clsCmdEvent> mcolBarEvents;
};

}  // namespace vantrel
