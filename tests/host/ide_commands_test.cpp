/*
 * Runs the commands that close windows, clear the Immediate window and save changed components,
 * and checks their effect on the IDE. Click starts a command by its id and AutoSaveTick plays the
 * timer; the results are read from the window list, the recorded keystrokes and the list of
 * written files. Observers on the IDE's calls bring in lost focus and refused saves at a chosen
 * moment.
 */
#include "support/fixture.h"

namespace vantrel {
namespace {

using IdeCommandsTest = AddInTest;

TEST_F(IdeCommandsTest, TheCloseCommandsPickWindowsByType) {
    auto& form = AddForm(L"", L"", L"F");
    auto& module = AddModule(L"", L"M");
    const std::pair<ToolBarIndex, const wchar_t*> cases[] = {
        {i_IDECloseAll, L""},
        {i_IDECloseAllExceptMe, L"M (Code)"},
        {i_IDECloseCodePane, L"F (Form)"},
        {i_IDECloseDesign, L"F (Code)M (Code)"},
    };
    for (const auto& [id, expected] : cases) {
        // Each command closes some windows, so all three are shown again for every case. The
        // module comes last and is therefore the window that "except me" spares.
        Show(form);
        Show(form, standin::WindowType::Designer);
        Show(module);
        Click(id);
        std::wstring open;
        // Windows without a component add nothing here; that they survive is checked separately
        // below.
        for (const auto& window : ide->windows) open += window->component ? window->caption : L"";
        EXPECT_EQ(open, expected);
        EXPECT_TRUE(ide->immediateWindow->visible && ide->projectWindow->visible);
    }
}

TEST_F(IdeCommandsTest, KeysAreSentOnlyToTheImmediateWindow) {
    AddModule(L"");
    const standin::IdeWindow* code = ide->activeWindow;
    // With a Chinese caption the command cannot find the window by its English title.
    ide->immediateWindow->caption = L"立即";
    Click(i_ClearImm);
    // Taking the log with exchange empties it, so the next count starts at zero.
    EXPECT_EQ(std::exchange(screen.keystrokes, {}),
              (std::vector{Keystroke::CtrlHome, Keystroke::CtrlShiftEnd, Keystroke::Delete}));
    EXPECT_EQ(ide->activeWindow, code);

    ide->SetFocus(*ide->immediateWindow);
    Click(i_ClearImm);
    EXPECT_EQ(std::exchange(screen.keystrokes, {}).size(), 3u);

    Show(*code->component);
    // From here on no key may be sent: not to a hidden window, not after the focus is lost, not
    // after a refusal. The empty log at the end covers all these cases, but only the refusal is
    // reported.
    ide->immediateWindow->visible = false;
    Click(i_ClearImm);
    ide->immediateWindow->visible = true;
    // SetFocus succeeds, but something takes the focus back.
    standin::Scriptable::observer = [&](std::wstring_view member) {
        if (member == L"ActiveWindow") Show(*code->component);
    };
    Click(i_ClearImm);
    // The IDE takes the window for active, but the keyboard stays with the editor.
    standin::Scriptable::observer = [&](std::wstring_view) { screen.focus = code; };
    Click(i_ClearImm);
    EXPECT_TRUE(screen.messages.empty());

    Refuse(L"SetFocus");
    Click(i_ClearImm);
    EXPECT_TRUE(screen.keystrokes.empty());
    EXPECT_EQ(screen.messages.at(0),
              (ShownMessage{L"错误号: 70\r\n错误描述: Refused\r\n模块: Connect\r\n过程: mnuClearImm_Click", 0,
                            L"VB Coding Vantrel"}));
}

TEST_F(IdeCommandsTest, AutoSaveWritesEachChangedComponentOnceUnderItsOwnName) {
    AddModule(L"", L"Unchanged");
    auto& unnamed = AddModule(L"", L"Unnamed");
    // The icon gives the form a second file, yet a save must write the form once, under its .frm
    // name.
    auto& form = AddForm(L"   Icon = \"Form1.frx\":0000\n");
    ASSERT_EQ(form.FileNames().size(), 2u);
    unnamed.fileName.clear();
    unnamed.isDirty = form.isDirty = true;

    ide->bars->ShowRunMode(true);
    AutoSaveTick();
    ide->bars->ShowRunMode(false);
    Click(i_IDEAutoSave);
    AutoSaveTick();
    // Covers two ticks: one in run mode and one with auto save switched off.
    EXPECT_EQ(written, Texts{});

    Click(i_IDEAutoSave);
    focusChanges = 0;
    AutoSaveTick();
    // The unnamed module is changed too, but without a file name it is left out.
    EXPECT_EQ(written, (Texts{L"C:\\P\\P.vbp", L"C:\\P\\Form1.frm"}));
    EXPECT_EQ(focusChanges, 0);
}

TEST_F(IdeCommandsTest, AutoSaveGoesOnAfterAStepThatFails) {
    const Texts all = {L"C:\\P\\P.vbp", L"C:\\P\\A.bas", L"C:\\P\\B.bas"};
    auto &first = AddModule(L"", L"A"), &second = AddModule(L"", L"B");
    const auto tick = [&] {
        first.isDirty = second.isDirty = true;
        AutoSaveTick();
        return std::exchange(written, {});
    };
    for (const int refused : {0, 1}) {
        // saves lives in the lambda and starts at 0 for each round. Refusing save 0 stops the
        // project file, leaving A.bas and B.bas; refusing save 1 stops A.bas, leaving P.vbp and
        // B.bas.
        standin::Scriptable::observer = [=, saves = 0](std::wstring_view member) mutable {
            if (member == L"SaveAs" && saves++ == refused) throw Error(75, L"Read-only");
        };
        EXPECT_EQ(tick(), (Texts{all[1 - refused], all[2]}));
    }
    Refuse(L"CommandBars");  // The test for run mode.
    // When the run mode cannot be read, saving goes ahead.
    EXPECT_EQ(tick(), all);
    EXPECT_TRUE(screen.messages.empty());
}

}  // namespace
}  // namespace vantrel
