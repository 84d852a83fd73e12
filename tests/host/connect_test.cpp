#include "support/fixture.h"

namespace vantrel {
namespace {

// Each control's parameter and face, after a | for a separator.
std::string Looks(const standin::Bar& bar) {
    std::string looks;
    for (const auto& control : bar.controls) {
        looks += (control->beginGroup ? "|" : " ") + ToUtf8(control->parameter) + ":" +
                 std::to_string(control->face.pixels.at(0));
    }
    return looks;
}

struct ConnectTest : AddInTest {
    // The captions of a bar's popups, with a | for a separator, each after its position.
    std::wstring Popups(const std::wstring& bar) const {
        std::wstring popups;
        for (int position = 0; const auto& control : ide->bars->Named(bar).controls) {
            ++position;
            if (control->menu)
                popups += std::to_wstring(position) + (control->beginGroup ? L"|" : L"") + control->caption;
        }
        return popups;
    }

    std::wstring DesignerButtons() const {
        std::wstring states;
        for (int i = 14; i <= 19; ++i)
            states += ide->bars->Named(kToolBarName).controls[i]->enabled ? L'1' : L'0';
        return states;
    }
};

TEST_F(ConnectTest, BuildsThePopupsAndTheToolbar) {
    EXPECT_EQ(Popups(L"Code Window"),
              L"10|功能选项[&O]11产生程序注释[&R]12产生标准代码[&S]13代码检视[&I]14代码度量和分析[&E]"
              L"15IDE功能扩展[&X]");
    EXPECT_EQ(Popups(L"Controls"), L"4|表单设计[&D]5|控件检查[&I]");
    EXPECT_EQ(Popups(L"Immediate Window"), L"4|清除立即窗口内容[&C]");

    const std::pair<ToolBarIndex, std::string> popupsByAnItem[] = {
        {i_About, " :104 :105"},
        {i_ProComments, " :111 :125|:126 :127|:133"},
        {i_CodeFOR, " :113 :132 :114 :130 :124|:131 :117|:110 :129"},
        {i_FormDesignCodeCopy, " :119 :120|:118"},
        {i_CodeCheck, " :116 :115"},
        {i_CodeCheckInForm, " :116 :115"},
        {i_ClearImm, "|:123"},
        {i_CodeMeasure, " :106|:107 :128 :108"},
        {i_IDETips, " :102 :102 :122 :121|:103 :100"},
    };
    for (const auto& [id, looks] : popupsByAnItem) EXPECT_EQ(Looks(Item(id).parent), looks);

    const standin::Bar& toolbar = ide->bars->Named(L"Code Vantrel");
    EXPECT_EQ(
        Looks(toolbar),
        " 33:104|9:111 10:125|11:126 12:127 13:133|2:113 3:132 1:114 64:130 4:124|6:131 5:117|7:110 8:129"
        "|20:119 21:120 19:118|15:116 14:115|22:106 23:107 24:128|26:102 30:103|34:105");
    EXPECT_TRUE(toolbar.visible && toolbar.position == 1);
    EXPECT_EQ(clock.timers.back().periodMs, 2000);
}

TEST_F(ConnectTest, NoButtonOfOursIsTheIdesAndNoneOfTheIdesIsOurs) {
    std::vector<standin::BuiltIn> ran;
    ide->bars->onBuiltIn = [&](standin::BuiltIn command) { ran.push_back(command); };
    for (const auto& button : ide->bars->Named(kToolBarName).controls) button->Click();
    EXPECT_EQ(ran, std::vector<standin::BuiltIn>{});

    connect.AddinInstance_OnDisconnection();
    standin::BarControl& paste = ide->bars->Add(kToolBarName).Add(false, int{i_CodeMeasure});
    paste.parameter = std::to_wstring(i_About);
    ConnectAddIn();
    screen.dialogsShown = 0;
    paste.Click();
    EXPECT_EQ(screen.dialogsShown, 0);
    EXPECT_EQ(ran, std::vector{standin::BuiltIn::Paste});
}

TEST_F(ConnectTest, DisconnectionTakesEverythingBack) {
    const long referencesWhileConnected = ide.use_count();
    connect.FormDisplayed = true;
    connect.AddinInstance_OnDisconnection();
    EXPECT_EQ(Popups(L"Code Window") + Popups(L"Controls") + Popups(L"Immediate Window"), L"");
    EXPECT_THROW(ide->bars->Named(kToolBarName), Error);
    EXPECT_TRUE(clock.timers.empty());
    EXPECT_LT(ide.use_count(), referencesWhileConnected);
    EXPECT_EQ(settings.values[L"Settings/DisplayOnConnect"], L"1");

    ConnectAddIn();
    Click(i_About, [&](Form&) { connect.AddinInstance_OnDisconnection(); });
    EXPECT_EQ(settings.values[L"Settings/DisplayOnConnect"], L"0");
}

TEST_F(ConnectTest, CopesWithBarsThatAreMissingShortOrLeftOver) {
    connect.AddinInstance_OnDisconnection();
    ide->bars->Remove(ide->bars->Named(L"Code Window"));
    ide->bars->Named(L"Controls").controls.resize(3);
    ide->bars->Named(L"Immediate Window").controls.clear();
    standin::Bar& leftOver = ide->bars->Add(kToolBarName);
    for (const wchar_t* parameter : {L"", L"x", L"16", L"17", L"18", L"35", L"34"})
        leftOver.Add(false, standin::kCustomId).parameter = parameter;
    standin::BarControl& foreign = ide->bars->Add(L"code vantrel 2").Add(false, standin::kCustomId);
    foreign.parameter = L"34";
    ConnectAddIn();
    EXPECT_EQ(Popups(L"Controls"), L"3|控件检查[&I]4|表单设计[&D]");
    EXPECT_EQ(Popups(L"Immediate Window"), L"1|清除立即窗口内容[&C]");
    EXPECT_TRUE(screen.messages.empty());

    foreign.Click();
    for (const auto& button : leftOver.controls) button->Click();
    EXPECT_EQ(screen.dialogsShown, 1);

    connect.AddinInstance_OnDisconnection();
    leftOver.controls.back()->Click();
    EXPECT_EQ(screen.dialogsShown, 1);
    EXPECT_FALSE(ide->bars->Named(kToolBarName).visible);
}

TEST_F(ConnectTest, ConnectedExternallyItBuildsNoBarsAndFindsAnEntryForTheToolWindows) {
    for (const auto& [progId, connected, hasWindows] : {std::tuple(kConnectProgId + 0, false, true),
                                                        {kConnectProgId, true, false},
                                                        {L"Other.AddIn", true, true}}) {
        connect.AddinInstance_OnDisconnection();
        ide->addIns = {std::make_shared<standin::AddIn>(progId)};
        ide->addIns[0]->connected = connected;
        connect.AddinInstance_OnConnection({ide->Self()}, ide::ConnectMode::External, {});
        EXPECT_EQ(Popups(L"Code Window"), L"");
        EXPECT_EQ(state.gdocCodeRule && state.gdocTabOrder, hasWindows);
        EXPECT_EQ(clock.timers.size(), 2u);
    }
}

TEST_F(ConnectTest, ASecondObjectLeavesTheConnectedOneWorking) {
    const auto expectWorking = [&] {
        EXPECT_EQ(clock.timers.size(), 2u);
        EXPECT_FALSE(state.gAutoSave);
        AddModule(L"Dim n As Long");
        Click(i_CodeCheck);
        EXPECT_EQ(codeRule->ListView1.Rows().size(), 1u);
        screen.dialogsShown = 0;
        ide->bars->Named(kToolBarName).controls.back()->Click();
        EXPECT_EQ(screen.dialogsShown, 1);
    };
    ide->addIns[0]->connected = true;
    for (const bool externalComesFirst : {false, true}) {
        const auto external = std::make_shared<Connect>(state);
        if (externalComesFirst) connect.AddinInstance_OnDisconnection();
        if (!externalComesFirst) Click(i_IDEAutoSave);
        external->AddinInstance_OnConnection({ide->Self()}, ide::ConnectMode::External, {});
        if (externalComesFirst) ConnectAddIn(), Click(i_IDEAutoSave);
        expectWorking();
        external->AddinInstance_OnDisconnection();
        expectWorking();
    }
}

TEST_F(ConnectTest, AHandlerOutlivesItsDisconnectionAndDoesNoMore) {
    auto& module = AddModule(L"Sub A()\nEnd Sub");
    std::shared_ptr<Connect> released;
    // Another object is connected by the time the user answers.
    screen.onMessage = [&] {
        released->AddinInstance_OnDisconnection();
        const std::weak_ptr<Connect> running = std::exchange(released, nullptr);
        EXPECT_FALSE(running.expired());
        ConnectAddIn();
    };
    screen.onDialog = [&](Form& form) {
        screen.onMessage();
        form.defaultButton->Click();
    };
    for (const auto id : {i_TimeRecPlay, i_CodeMsgBox, i_FunComments, i_ProComments}) {
        connect.AddinInstance_OnDisconnection();
        released = std::make_shared<Connect>(state);
        released->AddinInstance_OnConnection({ide->Self()}, ide::ConnectMode::Startup,
                                             ide->addIns[0]->Self());
        TimeRecordTick();
        Click(id);
        EXPECT_FALSE(released);
        EXPECT_TRUE(state.gTimeRecord && !module.isDirty) << id;
    }
    EXPECT_EQ(Query(L"SELECT * FROM CodingTime"), Texts{});
}

TEST_F(ConnectTest, FacesLeaveTheClipboardAsItWasAndAreNotNeeded) {
    clipboard.text = L"mine";
    Reconnect();
    Click(i_IDEAutoSave);
    EXPECT_EQ(Item(i_IDEAutoSave).caption, L"自动保存功能关闭[&S]");
    EXPECT_EQ(Item(i_IDEAutoSave).face.pixels.at(0), 101u);
    EXPECT_EQ(clipboard.text, L"mine");

    clipboard.bitmap = 7;  // Somebody else's picture must not become a face.
    clipboard.locked = true;
    Reconnect();
    EXPECT_TRUE(Item(i_About).face.pixels.empty());
    EXPECT_EQ(std::exchange(clipboard.refusals, 0), 1);
    Click(i_About, [](Form&) {});

    clipboard.locked = false;
    standin::Scriptable::observer = [&](std::wstring_view member) {
        clipboard.locked |= member == L"PasteFace";
    };
    Reconnect();
    EXPECT_EQ(clipboard.refusals, 2) << "One for the next face, and one for putting the content back.";
}

TEST_F(ConnectTest, AFaceIsTriedAgain) {
    standin::Scriptable::observer = [pastes = 0](std::wstring_view member) mutable {
        if (member == L"PasteFace" && ++pastes % 3 != 0) throw Error(70, L"Refused");
    };
    Reconnect();
    EXPECT_EQ(Looks(Item(i_About).parent), " :104 :105");
}

TEST_F(ConnectTest, AControlThatCannotBeHookedIsReportedAndStartUpGoesOn) {
    Refuse(L"CommandBarEvents", 34);
    Reconnect();
    EXPECT_EQ(
        screen.messages,
        (std::vector<ShownMessage>{{L"70 Refused while collecting CommandBar", 0, L"VB Coding Vantrel"}}));
    EXPECT_EQ(screen.pointer, MousePointer::Default);
    EXPECT_EQ(clock.timers.size(), 2u);
}

TEST_F(ConnectTest, TheDesignerButtonsFollowTheComponent) {
    EXPECT_EQ(DesignerButtons(), L"111111");
    auto& component = AddModule(L"");
    EXPECT_EQ(DesignerButtons(), L"100001");
    for (const int type : {5, 6, 7, 2, 8, 11, 9}) {
        component.type = standin::ComponentType{type};
        ide->Select(nullptr);
        ide->Select(&component);
        EXPECT_EQ(DesignerButtons(), type == 6 || type == 2 || type == 11 ? L"100001" : L"111111") << type;
    }
}

}  // namespace
}  // namespace vantrel
