#include "support/fixture.h"

namespace vantrel {
namespace {

struct TabOrderTest : AddInTest {
    standin::Component& form =
        AddForm(ControlBlock(L"TextBox Text10", L"TabIndex=1,Top=50,Left=9") +
                ControlBlock(L"TextBox Text1", L"TabIndex=3,Top=50,Left=9") +
                ControlBlock(L"Timer Timer1", L"Top=0,Left=0") +
                ControlBlock(L"OptionButton Opt", L"TabIndex=0,Top=50,Left=1,Index=2,Caption=\"a (b)\"") +
                ControlBlock(L"Label Lbl", L"TabIndex=2,Top=7,Left=100"));
    standin::Designer& designer = *form.designer;
    ListBox& list = tabOrder->lstTabIndex;

    TabOrderTest() { Click(i_FormDesignTabOrder); }
    std::wstring Listed() const { return Join(list.Items(), L","); }
};

TEST_F(TabOrderTest, ListsInThreeOrders) {
    EXPECT_EQ(Listed(), L"Opt(2) - 'a (b)',Text10,Lbl,Text1");
    tabOrder->cmdTopToBottom.Click();
    EXPECT_EQ(Listed(), L"Lbl,Opt(2) - 'a (b)',Text1,Text10");
    tabOrder->cmdLeftToRight.Click();
    EXPECT_EQ(Listed(), L"Opt(2) - 'a (b)',Text1,Text10,Lbl");
}

TEST_F(TabOrderTest, EntriesMoveByButtonAndByDraggingAndApplyKeepsTheOrder) {
    const auto drop = [&](int entry, int row) {
        list.Select(entry);
        list.onDragDrop({0, row * list.itemHeight + 10});
    };
    tabOrder->cmdDown.Click();
    list.Select(0);
    tabOrder->cmdUp.Click();
    drop(1, 2);
    EXPECT_EQ(Listed(), L"Opt(2) - 'a (b)',Text10,Lbl,Text1");

    drop(0, 9);
    drop(2, 0);
    list.Select(1);
    tabOrder->cmdDown.Click();
    EXPECT_EQ(list.ListIndex(), 2);

    ide->bars->ShowRunMode(true);
    tabOrder->cmdApply.Click();
    tabOrder->cmdRefresh.Click();
    EXPECT_FALSE(form.isDirty);
    ide->bars->ShowRunMode(false);
    tabOrder->cmdApply.Click();
    tabOrder->cmdRefresh.Click();
    EXPECT_EQ(Listed(), L"Text1,Lbl,Text10,Opt(2) - 'a (b)'");
}

TEST_F(TabOrderTest, FollowsTheIdesEventsWhileItIsVisible) {
    designer.Rename(*designer.Find(L"Text1"), L"txtName");
    designer.selection = {designer.Find(L"Lbl"), designer.Find(L"Timer1")};
    designer.Copy();
    designer.DeleteSelected();
    designer.Paste();
    EXPECT_EQ(Listed(), L"Opt(2) - 'a (b)',Text10,txtName,Lbl");

    list.Select(3);
    tabOrder->cmdUp.Click();
    ide->Select(nullptr);
    ide->Select(&form);
    EXPECT_EQ(Listed(), L"Opt(2) - 'a (b)',Text10,Lbl,txtName") << "An order that is not applied yet stays.";

    AddModule(L"");
    EXPECT_EQ(Listed(), L"");
    ide->Select(&form);
    EXPECT_EQ(list.ListCount(), 4);
    ide->RemoveProject();
    EXPECT_EQ(Listed(), L"");
}

TEST_F(TabOrderTest, ApplyAsksAboutEachEntryThatIsGone) {
    state.gwinTabOrder.SetVisible(false);
    designer.selection = {designer.Find(L"Lbl"), designer.Find(L"Text10")};
    designer.DeleteSelected();
    tabOrder->cmdApply.Click();
    EXPECT_EQ(screen.messages,
              std::vector<ShownMessage>(2, {L"Subscript out of range\r\n继续吗?", 4, L"VB Coding Vantrel"}));

    ide->RemoveProject();
    screen.answer = Answer::No;
    tabOrder->cmdApply.Click();
    EXPECT_EQ(screen.messages.size(), 3u);
    EXPECT_EQ(screen.pointer, MousePointer::Default);
}

TEST_F(TabOrderTest, TheListFillsTheWindowUnlessThatIsTooSmall) {
    tabOrder->Resize({3000, 2000});
    tabOrder->Resize({40, 400});
    EXPECT_EQ(list.Place(), (Rect{30, 360, 2940, 1570}));
}

TEST_F(TabOrderTest, ForwardsOnlyAltWithALetterAndOnlyInAnMdiIde) {
    struct : FormView {
        void UpdateSkin() override {}
        void Close() override {}
        void PostAltKeyToTopLevel(int keyCode) override { posted += static_cast<char>(keyCode); }
        std::string posted;
    } view;
    tabOrder->view = &view;
    const auto press = [&](int key, int shift) { tabOrder->onKeyDown(key, shift); };
    press('F', kAltKey);
    press('G', kAltKey | kShiftKey);
    press('1', kAltKey);
    ide->isMdi = false;
    press('H', kAltKey);
    EXPECT_EQ(view.posted, "F");
}

}  // namespace
}  // namespace vantrel
