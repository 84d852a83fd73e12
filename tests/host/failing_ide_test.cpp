/*
 * Repeats commands, timer ticks, IDE events and a whole connect and shutdown with a different IDE
 * call throwing each time, and checks that no exception escapes and no line of the user's code is
 * lost. ForEveryFailure drives this: it prepares a project, installs an observer that counts the
 * calls and throws, runs the action, then inspects the module and the mouse pointer. The tests
 * supply the action, and a reset where leftovers would disturb the next round.
 */
#include "generation/frm_condition.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

const std::wstring kCode =
    L"Dim first As Long\nPrivate Sub Go_Click()\nIf second Then\n'third\nEnd If\nEnd Sub\nSub "
    L"Last()\nfourth\nEnd Sub";

// What is left of a line whatever the commands may rightly do to it.
std::wstring Essence(std::wstring_view line) {
    // Indenting, commenting out and uncommenting are allowed changes, so "'third" and "third" must
    // compare equal.
    return std::wstring(Trim(line, L" '"));
}

struct FailingIdeTest : AddInTest {
    // Runs the action on a fresh project with the n-th IDE call failing, alone and then with all after it.
    void ForEveryFailure(const std::function<void()>& action, const std::function<void()>& reset = nullptr) {
        for (const bool lasting : {false, true}) {
            // calls starts at 1 only to let the first round in; afterwards it holds what the last
            // run made. If an action makes 3 calls, failing 0, 1 and 2 each hit one, failing 3
            // hits none, and 4 <= 3 ends the loop.
            for (int failing = 0, calls = 1; failing <= calls; ++failing) {
                standin::Component& form = Prepare();
                calls = 0;
                standin::Scriptable::observer = [&](std::wstring_view) {
                    // Nothing less ends a loop that skips its failures.
                    GTEST_CHECK_(++calls < 100000) << "It hangs.";
                    if (lasting ? calls > failing : calls == failing + 1) throw Error(-2147467259, L"Failed");
                };
                EXPECT_NO_THROW(action());
                // The observer has to go before the checks, or reading the module could fail too.
                // It also refers to locals of this loop.
                standin::Scriptable::observer = nullptr;
                ASSERT_TRUE(KeepsEveryLine(*form.module)) << "with call " << failing + 1 << " failing";
                ASSERT_EQ(screen.pointer, MousePointer::Default);
                // Comes after the last use of form, because a reset may replace the whole IDE and
                // the form with it.
                Raise(reset);
            }
        }
    }

private:
    standin::Component& Prepare() {
        ide->OpenProject(L"C:\\P\\P.vbp");
        auto& form = AddForm(ControlBlock(L"CommandButton Go", L"TabIndex=0,Top=1,Left=1"), kCode);
        form.isDirty = true;
        form.designer->selection = form.designer->Controls();
        Show(form);
        // Covers the If line and the comment below it, ending at the start of End If.
        Select({3, 1, 5, 1});
        return form;
    }

    // Looks for the lines of kCode as a subsequence: lines a command has added are skipped, but
    // the order must hold. Since at moves past each match, the two End Sub lines need two lines in
    // the module.
    static bool KeepsEveryLine(const standin::CodeModule& module) {
        int at = 1;
        for (const auto line : Split(kCode, L"\n")) {
            while (at <= module.CountOfLines() && Essence(module.Lines(at, 1)) != Essence(line)) ++at;
            if (at++ > module.CountOfLines()) return false;
        }
        return true;
    }
};

TEST_F(FailingIdeTest, NoCommandLosesALine) {
    screen.onDialog = [](Form& form) {
        if (auto* table = dynamic_cast<frmCondition*>(&form)) table->strCode = L"If a then\r\nEnd if";
        if (form.defaultButton) form.defaultButton->Click();
    };
    // In the table's order copying comes before pasting, which so has something to paste.
    for (const Command& command : Commands()) {
        SCOPED_TRACE(ToUtf8(command.sink));
        standin::BarControl& item = Item(command.id);
        ForEveryFailure([&] { item.Click(); });
    }
}

TEST_F(FailingIdeTest, NorDoTimersEventsAndToolWindows) {
    // Both windows are opened before the failures start, so they are there when the events arrive;
    // the action also needs tabOrder.
    Click(i_FormDesignTabOrder);
    state.gwinCodeRule.SetVisible(true);
    ForEveryFailure([&] {
        TimeRecordTick();
        AutoSaveTick();
        standin::Component* form = ide->selectedComponent;
        ide->Select(nullptr);
        ide->Select(form);
        form->designer->Rename(*form->designer->selection[0], L"Renamed");
        tabOrder->cmdTopToBottom.Click();
        tabOrder->cmdApply.Click();
        form->designer->DeleteSelected();
    });
}

TEST_F(FailingIdeTest, NorDoConnectionAndShutdown) {
    // The action connects by itself, so the existing connection has to end first.
    connect.AddinInstance_OnDisconnection();
    ForEveryFailure(
        [&] {
            ConnectAddIn();
            TimeRecordTick();
            connect.AddinInstance_OnBeginShutdown();
            connect.AddinInstance_OnDisconnection();
        },
        [&] {
            EXPECT_TRUE(clock.timers.empty());
            EXPECT_EQ(standin::EventSource::attachedSinks, 0);
            const auto addIns = ide->addIns;
            ide = std::make_shared<standin::Ide>(static_cast<standin::Shell&>(*this));
            ide->addIns = addIns;
        });
    // Shows that the rounds did reach the recording: the join keeps modules found in both tables,
    // and DISTINCT folds the repeated rounds into one row.
    EXPECT_EQ(Query(L"SELECT DISTINCT ModuleName FROM CodingSize JOIN CodingTime USING (ModuleName)"),
              Texts{L"Form1"});
}

}  // namespace
}  // namespace vantrel
