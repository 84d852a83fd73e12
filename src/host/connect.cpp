#include "host/connect.h"

#include "common/database.h"
#include "common/resource_ids.h"
#include "common/settings.h"
#include "formdesign/doc_tab_order.h"
#include "host/ide_commands.h"
#include "metrics/code_size.h"

namespace vantrel {
namespace {

// Connected from outside, we have no entry of our own to create tool windows for, and must find one.
// Nothing if ours is connected already, for then it has the windows.
Object ExternalAddInEntry(const ide::VBE& vbe) {
    const ide::Addins addins = vbe.Addins();
    const auto own = ValueOr(ide::AddIn{}, [&] { return addins.Item(kConnectProgId); });
    if (!own) return addins.Item(1);
    return own.Connect() ? ide::AddIn{} : own;
}

Object FirstObject(Arguments arguments) {
    return arguments.empty() ? Object{} : arguments.front().AsObject();
}

}  // namespace

Connect::Connect(SharedState& state) : menus(state), m_state(state) {
    for (const Command& command : Commands()) {
        m_sinks.try_emplace(command.sink, ide::kCommandBarEvents, [this, &command](int event, Arguments) {
            if (event == ide::kClickEvent) Handle([&] { (this->*command.handler)(); });
        });
    }
    m_sinks.try_emplace(L"PrjHandler", ide::kProjectsEvents,
                        [this](int event, Arguments) { Handle([&] { OnProjectEvent(event); }); });
    m_sinks.try_emplace(L"CmpHandler", ide::kComponentsEvents, [this](int event, Arguments arguments) {
        if (event != ide::kItemActivated && event != ide::kItemSelected) return;
        Handle([&] { CmpHandler_ItemActivated({FirstObject(arguments)}); });
    });
    m_sinks.try_emplace(L"CtlHandler", ide::kControlsEvents, [this](int event, Arguments arguments) {
        Handle([&] { OnControlEvent(event, arguments); });
    });
}

void Connect::AddinInstance_OnConnection(const ide::VBE& application, ide::ConnectMode mode,
                                         const Object& addInInst) {
    AddinInstance_OnDisconnection();
    menus.tMenuColorMap = {kLightGrey, m_state.screen.MenuColor()};
    // One object at a time fills the state, hooks the IDE and runs the timers. Beside it, one that is
    // connected from outside only uses the state.
    if (const auto disconnectOther = m_state.disconnect) {
        if (mode == ide::ConnectMode::External) return;
        disconnectOther();
    }
    m_state.disconnect = [this] { AddinInstance_OnDisconnection(); };
    m_connected = true;
    m_timeRecorder.emplace(m_state);

    m_state.VBInst = application;
    Attempt([&] { m_state.gEnvInfor.GetInfor(m_state); });
    Attempt([&] { LoadOptions(m_state); });
    Attempt([&] { m_state.gConnStr = ConnectionString(m_state.environment.AddInFolder()); });

    if (mode != ide::ConnectMode::External) {
        menus.Build([&](const Command& command, const ide::CommandBarControl& item) {
            Sink(command.sink).SetSource(application.Events().CommandBarEvents(item));
        });
    }
    CreateToolWindows(mode, addInInst);
    HookIdeEvents();
    Attempt([&] { menus.ShowToolBar(); });
    StartTimers();
}

void Connect::AddinInstance_OnBeginShutdown() {
    if (!m_connected) return;
    m_timeRecorder->Finish();
    RecCurPrjCodeSize(m_state);
}

// Lets go of everything of the IDE's: a sink or a reference left behind can crash it when it exits.
void Connect::AddinInstance_OnDisconnection() {
    if (!std::exchange(m_connected, false)) return;
    m_state.disconnect = nullptr;
    m_state.screen.AbandonWaitingCommands();
    m_state.gEnvInfor = {};
    lAutoSaveTimer = {};
    lTimeRecTimer = {};
    Attempt([&] { setting::kDisplayOnConnect.WriteFlag(m_state, std::exchange(FormDisplayed, false)); });

    mCmdEvent.reset();
    for (auto& [name, sink] : m_sinks) sink.SetSource({});
    menus.Remove();
    m_library.reset();
    m_CopiedName.clear();

    m_state.onDisconnection.Raise();
    m_state.gwinCodeRule = m_state.gwinTabOrder = {};
    m_state.gdocCodeRule = m_state.gdocTabOrder = {};
    m_state.VBInst = {};
}

void Connect::ShowTableOrder() const {
    m_state.gwinTabOrder.SetVisible(true);
    m_state.gdocTabOrder.Call(L"RefreshList", int{docTabOrder::kByTabIndex});
}

void Connect::Handle(const std::function<void()>& handler) {
    if (!m_connected) return;
    const auto self = shared_from_this();  // The IDE may release us while the handler waits for the user.
    Attempt(handler);
}

void Connect::CreateToolWindows(ide::ConnectMode mode, const Object& addInInst) {
    const auto create = [&](const wchar_t* progId, int caption, const wchar_t* positionKey,
                            Object& document) {
        return ValueOr(ide::Window{}, [&] {
            const Object addIn =
                mode == ide::ConnectMode::External ? ExternalAddInEntry(m_state.VBInst) : addInInst;
            if (!addIn) return ide::Window{};
            return m_state.VBInst.Windows().CreateToolWindow(
                addIn, progId, m_state.environment.LoadResString(caption), positionKey, document);
        });
    };
    m_state.gwinCodeRule = create(kCodeRuleProgId, resource::kCodeRuleCaption,
                                  L"{2E41A377-D461-49b8-AC6C-E52B4E2876E9}", m_state.gdocCodeRule);
    m_state.gwinTabOrder = create(kTabOrderProgId, resource::kTabOrderCaption,
                                  L"{2E41A377-D461-49b8-AC6C-E42A4E2876E9}", m_state.gdocTabOrder);
}

void Connect::HookIdeEvents() {
    const ide::VBE& vbe = m_state.VBInst;
    Attempt([&] { Sink(L"PrjHandler").SetSource(vbe.Events().VBProjectsEvents()); });
    Attempt([&] { Sink(L"CmpHandler").SetSource(vbe.Events().VBComponentsEvents()); });
    Attempt([&] { Sink(L"CtlHandler").SetSource(vbe.Events().VBControlsEvents()); });

    mCmdEvent.emplace(m_state.screen);
    mCmdEvent->Click = [this](const ide::CommandBarControl& control, bool&, bool&) {
        Handle([&] { mCmdEvent_Click(control); });
    };
    Attempt([&] { mCmdEvent->SetEvents(vbe); });
}

// Both run whatever the options say; the ticks look at the switches.
void Connect::StartTimers() {
    const auto start = [&](int periodMs, auto tick) {
        return ValueOr(Subscription(),
                       [&] { return m_state.clock.StartTimer(periodMs, [this, tick] { Handle(tick); }); });
    };
    lAutoSaveTimer = start(m_state.gSaveTime * 1000, [this] { AutoSaveTimerProc(m_state); });
    lTimeRecTimer = start(TimeRecorder::kTickMs, [this] { m_timeRecorder->TimeRecordTimerProc(); });
}

// The clicks on the controls of every bar arrive here.
void Connect::mCmdEvent_Click(const ide::CommandBarControl& control) {
    if (control.BarName() != kToolBarName || !control.IsCustom()) return;
    if (const Command* command = FindCommand(control.Parameter().Number())) (this->*command->handler)();
}

void Connect::CmpHandler_ItemActivated(const ide::VBComponent& component) const {
    menus.EnableDesignerButtons(ValueOr(false, [&] { return component.IsFormLike(); }));
    Attempt([&] {
        if (TabOrderIsShown()) m_state.gdocTabOrder.Call(L"RefreshList", int{docTabOrder::kAutomatic});
    });
    Attempt([&] { m_state.gdocCodeRule.Put(L"oVBCom", component); });
    if (m_state.gwinCodeRule.Visible()) m_state.gdocCodeRule.Call(L"Restart");
}

void Connect::OnProjectEvent(int event) const {
    if (event == ide::kItemRemoved && TabOrderIsShown()) {
        m_state.gdocTabOrder.Call(L"RefreshList", int{docTabOrder::kAutomatic});
    }
}

void Connect::OnControlEvent(int event, Arguments arguments) const {
    if (!TabOrderIsShown()) return;
    const Object& document = m_state.gdocTabOrder;
    const Object control = FirstObject(arguments);
    if (event == ide::kItemAdded) document.Call(L"ControlAdded", control);
    if (event == ide::kItemRemoved) document.Call(L"ControlRemoved", control);
    if (event == ide::kItemRenamed && arguments.size() == 3) {
        document.Call(L"ControlRenamed", control, arguments[1].Text(), arguments[2].Number());
    }
}

bool Connect::TabOrderIsShown() const {
    return m_state.gdocTabOrder && m_state.gwinTabOrder.Visible();
}

}  // namespace vantrel
