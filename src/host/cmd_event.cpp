#include "host/cmd_event.h"

#include "common/messages.h"
#include "common/wait_cursor.h"

namespace vantrel {

// Handlers are copied before they are called: one may well disconnect the add-in, and so destroy this object.

clsCmdEvent::clsCmdEvent(Screen& screen)
    : m_screen(screen), m_BarEvents(ide::kCommandBarEvents, [this](int event, Arguments arguments) {
          if (event != ide::kClickEvent || arguments.size() != 3 || !mParent) return;
          const auto* handled = std::get_if<bool*>(&arguments[1].data);
          const auto* cancelDefault = std::get_if<bool*>(&arguments[2].data);
          bool unused = false;
          const ClickHandler parent = mParent;
          parent({arguments[0].AsObject()}, handled ? **handled : unused,
                 cancelDefault ? **cancelDefault : unused);
      }) {}

void clsCmdEvent::SetEvents(const ide::VBE& VBApp, bool OnlyActiveBar) {
    CWaitCursor cursor(m_screen);
    cursor.ShowCursor(MousePointer::Hourglass);
    mcolBarEvents.clear();
    try {
        const ide::CommandBars bars = VBApp.CommandBars();
        for (const auto& bar : OnlyActiveBar ? std::vector{bars.ActiveMenuBar()} : bars.All()) {
            HookBarControls(VBApp, bar);
        }
    } catch (const Error& error) {
        m_screen.MsgBox(
            std::to_wstring(error.number) + L" " + error.description + L" while collecting CommandBar",
            kOkOnly, kAppTitle);
        throw;
    }
}

void clsCmdEvent::HookBarControls(const ide::VBE& VBApp, const ide::CommandBar& bar) {
    for (const ide::CommandBarControl& control : bar.Controls().All()) {
        mcolBarEvents.emplace_back(m_screen).SetBarControl(std::bind_front(&clsCmdEvent::CmdClick, this),
                                                           VBApp, control);
    }
}

void clsCmdEvent::SetBarControl(ClickHandler parent, const ide::VBE& VBApp,
                                const ide::CommandBarControl& control) {
    mParent = std::move(parent);
    BarControl = control;
    m_BarEvents.SetSource(VBApp.Events().CommandBarEvents(control));
}

void clsCmdEvent::CmdClick(const ide::CommandBarControl& control, bool& handled, bool& cancelDefault) const {
    if (const ClickHandler click = Click) click(control, handled, cancelDefault);
}

}  // namespace vantrel
