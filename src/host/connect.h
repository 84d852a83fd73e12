// The add-in object: the only entry from the IDE. It owns the order of start-up and shutdown, and
// forwards clicks and IDE events to the features.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "host/cmd_event.h"
#include "host/menus.h"
#include "metrics/time_recorder.h"

namespace vantrel {

class CodeLibrary;

inline constexpr wchar_t kConnectProgId[] = L"CodeVantrel.Connect";
inline constexpr wchar_t kCodeRuleProgId[] = L"CodeVantrel.docCodeRule";
inline constexpr wchar_t kTabOrderProgId[] = L"CodeVantrel.docTabOrder";

// Must be owned by a shared_ptr, of which a handler holds a copy while it runs.
class Connect : public std::enable_shared_from_this<Connect> {
public:
    explicit Connect(SharedState& state);
    Connect(const Connect&) = delete;
    ~Connect() { AddinInstance_OnDisconnection(); }

    // None of these fails: a step that does is skipped.
    void AddinInstance_OnConnection(const ide::VBE& application, ide::ConnectMode mode,
                                    const Object& addInInst);
    void AddinInstance_OnBeginShutdown();
    void AddinInstance_OnDisconnection();

    void ShowTableOrder() const;
    // The sink of a menu item, or PrjHandler, CmpHandler or CtlHandler.
    EventSink& Sink(const std::wstring& name) { return m_sinks.at(name); }

    void mnuSet_Click();
    void mnuAbout_Click();
    void mnuProComments_Click();
    void mnuFunComments_Click();
    void mnuBlockComments_Click();
    void mnuBlockUnComments_Click();
    void mnuBlockEditFlag_Click();
    void mnuCodeFOR_Click();
    void mnuCodeWHILE_Click();
    void mnuCodeIF_Click();
    void mnuCodeSELECT_Click();
    void mnuCodeError_Click();
    void mnuCodeCondition_Click();
    void mnuCodeMsgBox_Click();
    void mnuCodeFormat_Click();
    void mnuSubCodeFormat_Click();
    void mnuFormDesignCodeCopy_Click();
    void mnuFormDesignCodePaste_Click();
    void mnuFormDesignTabOrder_Click();
    void mnuControlCheck_Click();
    void mnuCodeCheck_Click();
    void mnuControlCheckInForm_Click();
    void mnuClearImm_Click();
    void mnuCodeMeasure_Click();
    void mnuEffortMeasure_Click();
    void mnuProduceMeasure_Click();
    void mnuTimeRecPlay_Click();
    void mnuIDECloseAll_Click();
    void mnuIDECloseAllExceptMe_Click();
    void mnuIDECloseDesign_Click();
    void mnuIDECloseCodePane_Click();
    void mnuIDETips_Click();
    void mnuIDEAutoSave_Click();

    bool FormDisplayed = false;
    Menus menus;

private:
    // The way in for every click, IDE event and timer tick.
    void Handle(const std::function<void()>& handler);

    void CreateToolWindows(ide::ConnectMode mode, const Object& addInInst);
    void HookIdeEvents();
    void StartTimers();

    void mCmdEvent_Click(const ide::CommandBarControl& control);
    void CmpHandler_ItemActivated(const ide::VBComponent& component) const;
    void OnProjectEvent(int event) const;
    void OnControlEvent(int event, Arguments arguments) const;
    bool TabOrderIsShown() const;

    SharedState& m_state;
    bool m_connected = false;
    std::map<std::wstring, EventSink> m_sinks;
    std::optional<clsCmdEvent> mCmdEvent;
    Subscription lAutoSaveTimer, lTimeRecTimer;
    std::optional<TimeRecorder> m_timeRecorder;
    std::shared_ptr<CodeLibrary> m_library;
    std::wstring m_CopiedName;
};

}  // namespace vantrel
