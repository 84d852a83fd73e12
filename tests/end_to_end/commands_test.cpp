/*
 * Clicks the add-in's menu items and toolbar buttons in a running IDE and looks for the effect of
 * each. An Effect is a function that prepares the scene, calls the click it is given and checks
 * the outcome; the small factories at the top build them, and kCommands pairs them with captions.
 * One test walks through that table. Two more cover typing with saving, and the clipboard, which
 * the add-in uses to hand over button faces and must give back as it was.
 */
#include <algorithm>
#include <thread>

#include "fixture.h"

namespace driver {
namespace {

// Sets the scene, clicks, and looks for the effect that only this command has.
using Effect = std::function<void(Workbench&, const std::function<void()>& click)>;

Effect Writes(std::wstring text) {
    // The captures are copies, because the returned function is called long after the arguments
    // are gone.
    return [=](Workbench& bench, const auto& click) {
        bench.Show(L"modPricing").pane->Select({23, 1, 24, 1});  // The comment in Total's loop.
        // The text must be absent at first, or finding it after the click would prove nothing.
        EXPECT_FALSE(Holds(bench.Code(), text));
        click();
        EXPECT_TRUE(Holds(bench.Code(), text));
    };
}

Effect Indents(bool wholeModule) {
    return [=](Workbench& bench, const auto& click) {
        // The indented Next i proves that the procedure at the cursor was formatted. The indented
        // End Select lies outside it and may appear only when the whole module was done.
        Writes(L"\n   Next i")(bench, click);
        EXPECT_EQ(static_cast<bool>(Holds(bench.Code(), L"\n   End Select")), wholeModule);
    };
}

// The dialog is told by its title and one of its controls.
Effect Opens(std::wstring title, std::wstring control) {
    return [=](Workbench& bench, const auto& click) {
        bench.ShowAtLine(L"frmOrder", 4);
        // The click does not return while the dialog is open, so the user's steps have to run
        // alongside it.
        User::Acts(
            [&](User& user) {
                const HWND dialog = user.WaitFor(title);
                // The handle is not used; the search itself checks that the control is there.
                Child(dialog, control);
                // Posting does not wait for the dialog to handle the command, as sending would.
                PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
                user.WaitUntil([&] { return !IsWindow(dialog); });
            },
            click);
    };
}

Effect AsksAndWrites(std::wstring text) {
    return [=](Workbench& bench, const auto& click) {
        // The answer to the prompt is wrapped into the click, so that Writes still compares the
        // code before and after the whole exchange.
        Writes(text)(bench, [&] {
            User::Acts(
                [](User& user) {
                    user.WaitFor(L"请输入");
                    user.Type(L"说明");
                    user.Press({VK_RETURN});
                },
                click);
        });
    };
}

Effect ShowsToolWindow(std::wstring caption) {
    return [=](Workbench& bench, const auto& click) {
        bench.Show(L"frmOrder");
        // Closed first, so that only the click can make the window visible again.
        bench.Ide().Close(bench.ToolWindow(caption));
        click();
        EXPECT_TRUE(IsWindowVisible(bench.window->PaneOf(bench.ToolWindow(caption))));
    };
}

Effect LeavesOpen(std::wstring captions) {
    return [=](Workbench& bench, const auto& click) {
        bench.Show(L"frmOrder", WindowType::Designer);
        // Shown last, COrder is the current window, the one that closing all the others must
        // leave.
        bench.Show(L"COrder");
        click();
        // The name of each open window's component is followed by a blank, which is why the
        // expected texts end in one. Windows without a component add nothing.
        std::wstring open;
        for (const auto& window : bench.Ide().windows)
            open += window->component ? window->component->name + L" " : L"";
        EXPECT_EQ(open, captions);
    };
}

void Copies(Workbench& bench, const std::function<void()>& click) {
    auto& designer = *bench.Show(L"frmOrder", WindowType::Designer).designer;
    designer.selection = {designer.Find(L"Command1")};
    // Emptied, so that the one control counted below comes from this click.
    bench.Ide().copiedControls.clear();
    click();
    EXPECT_EQ(bench.Ide().copiedControls.size(), 1u);
}

void Pastes(Workbench& bench, const std::function<void()>& click) {
    // Pasting needs something copied, so Copies runs first with the menu item as its click.
    // Command1 and its handler then arrive as Command2.
    Copies(bench, [&] { bench.Control(L"Controls", L"连代码拷贝[&C]...").Click(); });
    click();
    EXPECT_TRUE(Holds(bench.Ide().selectedComponent->module->Text(),
                      L"Sub Command2_Click()\r\nDim order As New COrder\r\n"));
}

void ClearsImmediate(Workbench& bench, const std::function<void()>& click) {
    // The focus is noted before the click, because the command must give it back to the editor.
    const HWND immediate = bench.window->PaneOf(*bench.Ide().immediateWindow), code = GetFocus();
    const std::wstring before = WindowText(code);
    SetWindowTextW(immediate, L"? 1\r\n 1\r\n? 2");
    // Position 6 is in the second line, so clearing only from the caret onwards or only one line
    // would be noticed.
    SendMessageW(immediate, EM_SETSEL, 6, 6);
    click();
    EXPECT_EQ(WindowText(immediate), L"");
    EXPECT_EQ(GetFocus(), code);

    EnableWindow(immediate, FALSE);  // The IDE's SetFocus succeeds, but the keyboard stays with the editor.
    click();
    EnableWindow(immediate, TRUE);
    // Keystrokes meant for the immediate window would have gone to the editor here and changed its
    // text.
    EXPECT_EQ(WindowText(code), before);
}

Effect TogglesTo(std::wstring caption, bool asks) {
    return [=](Workbench& bench, const auto& click) {
        User::Acts(
            [&](User& user) {
                // Only the switch that asks gets an answer; for the other one the user does
                // nothing.
                if (asks) user.Click(GetDlgItem(user.WaitFor(kMessageTitle), IDYES));
            },
            click);
        // The caption tells the state, so finding an item under the new caption shows that the
        // switch took effect.
        EXPECT_NO_THROW(bench.Control(L"Code Window", caption));
    };
}

// One row of the table. The item is the caption in the menu of the given bar; the button is the
// caption on the Code Vantrel bar, or null where the command has no button.
struct Command {
    const wchar_t *item, *button;
    Effect effect;
    const wchar_t* bar = L"Code Window";
};

const Command kCommands[] = {
    {L"选项[&S]...", L"选项设置", Opens(L"选项设置", L"清空度量数据")},
    {L"关于本软件[&A]...", L"关于本软件...", Opens(L"关于 VB Coding Vantrel", L"确   定")},
    {L"添加模块头注释[&M]", L"添加模块头注释", AsksAndWrites(L"'功能描述:说明")},
    {L"添加函数头注释[&H]", L"添加函数头注释", AsksAndWrites(L"'功能描述:    说明")},
    {L"标记程序块删除[&D]", L"标记程序块删除", Writes(L"'' 跳过赠品")},
    {L"撤销程序块删除[&U]", L"撤销程序块删除", Writes(L"  跳过赠品")},
    {L"程序块修改注释[&E]", L"程序块修改注释", Writes(L"'修改结束：")},
    {L"F&OR循环", L"For", Writes(L"      For [counter] = [start] To [end]")},
    {L"&WHILE循环块", L"While", Writes(L"While [Condition]")},
    {L"&IF块", L"If", Writes(L"ElseIf [condition] Then")},
    {L"S&ELECT块", L"Select", Writes(L"Select Case [testexpression]")},
    {L"E&rror处理块", L"On Error Goto", Writes(L"On error goto ErrHandle")},
    {L"组合条件判断语句[&C]...", L"组合条件设计", Opens(L"组合条件(判定表)设计器", L"添加条件")},
    {L"&MsgBox语句构造...", L"MsgBox语句设计", Opens(L"对话框构造器", L"预览")},
    {L"程序代码自动缩排[&F]", L"程序代码自动缩排", Indents(true)},
    {L"本过程/函数代码自动缩排[&S]", L"本过程/函数代码自动缩排", Indents(false)},
    {L"连代码拷贝[&C]...", L"连代码拷贝", Copies, L"Controls"},
    {L"连代码粘贴[&P]...", L"连代码粘贴", Pastes, L"Controls"},
    {L"控件Tab顺序[&O]...", L"控件Tab顺序", ShowsToolWindow(kTabOrderCaption), L"Controls"},
    {L"控件命名规范检视[&C]...", L"控件命名规范检视", Opens(L"控件命名规范检查", L"导出...")},
    {L"变量命名规范检视[&V]...", L"变量命名规范检视", ShowsToolWindow(kCodeRuleCaption)},
    {L"控件命名规范检视[&C]...", nullptr, Opens(L"控件命名规范检查", L"导出..."), L"Controls"},
    {L"变量命名规范检视[&V]...", nullptr, ShowsToolWindow(kCodeRuleCaption), L"Controls"},
    {L"清除立即窗口内容[&C]...", nullptr, ClearsImmediate, L"Immediate Window"},
    {L"代码规模度量[&M]...", L"代码规模度量", Opens(L"代码规模度量", L"SysTabControl32")},
    {L"工作量度量[&E]...", L"工作量度量", Opens(L"设计时间度量", L"工作量单位：人.分钟")},
    {L"各项目代码生产效率度量[&E]...", L"各项目代码生产效率度量",
     Opens(L"设计时间度量", L"工作量单位：分钟，有效代码单位：行，效率单位：分钟/行")},
    {L"当前时间记录状态为开启态[&P]...", nullptr, TogglesTo(L"当前时间记录状态为关闭态[&P]...", true)},
    {L"关闭所有窗口[&M]", L"关闭所有窗口", LeavesOpen(L"")},
    {L"关闭除了当前窗口的所有窗口[&U]", nullptr, LeavesOpen(L"COrder ")},
    {L"关闭所有设计窗口[&D]", nullptr, LeavesOpen(L"modPricing COrder ")},
    {L"关闭所有代码窗口[&C]", nullptr, LeavesOpen(L"frmOrder ")},
    {L"程序收藏[&P]...", L"程序收藏", Opens(L"Vedu Rarezez", L"结束添加")},
    {L"自动保存功能开启[&S]", nullptr, TogglesTo(L"自动保存功能关闭[&S]", false)},
};
// A new row has to be counted here and in the totals of the test below.
static_assert(std::size(kCommands) == 34);

using CommandsTest = IdeTest;

TEST_F(CommandsTest, EveryItemAndEveryButtonHasAFaceAndItsOwnEffect) {
    const COLORREF menu = GetSysColor(COLOR_MENU);
    // A COLORREF holds red in its lowest byte, whereas the face's pixels hold it above green and
    // blue: 0x332211 becomes 0x112233.
    const std::uint32_t menuPixel = GetRValue(menu) << 16 | GetGValue(menu) << 8 | GetBValue(menu);
    int clicked = 0;
    for (const Command& command : kCommands) {
        for (const auto& [bar, caption] :
             {std::pair(command.bar, command.item), {L"Code Vantrel", command.button}}) {
            if (!caption) continue;
            SCOPED_TRACE(vantrel::ToUtf8(caption));
            standin::BarControl& control = Control(bar, caption);
            EXPECT_EQ(control.id, standin::kCustomId);
            EXPECT_GE(control.face.width, 16);
            // None of this grey may be left in a face.
            EXPECT_EQ(std::ranges::count(control.face.pixels, 0xC0C0C0u), 0);
            // Each command starts from a newly opened sample, because the one before may have
            // changed code or closed windows.
            OpenSample();
            command.effect(*this, [&] { control.Click(); });
            ++clicked;
        }
    }
    // The 34 rows include 8 without a button, which leaves 26. A row that was skipped by mistake
    // would lower the sum.
    EXPECT_EQ(clicked, 34 + 26);
    EXPECT_EQ(Ide().bars->Named(L"Code Vantrel").controls.size(), 26u);
    // The corner of this face shows the menu's own colour.
    EXPECT_EQ(Control(L"Code Vantrel", L"For").face.pixels.front(), menuPixel);
}

TEST_F(CommandsTest, TypedCodeIsIndentedFromTheContextMenuAndSavedAsGbk) {
    const std::string before = ReadBytes(folder / L"COrder.cls");
    const HWND editor = window->PaneOf(Ide().WindowOf(Show(L"COrder"), WindowType::Code));
    User::Acts([&](User& user) {
        user.Press({VK_CONTROL, VK_END});
        user.Type(L"\rSub 表()\rBeep\rEnd Sub");
        user.RightClick(editor, {300, 20});
        for (const WORD key : {'S', 'F'}) user.Press({key});
        user.Press({VK_MENU, 'F'});
        user.Press({'V'});
    });
    const std::string saved = ReadBytes(folder / L"COrder.cls");
    // Everything up to this line must be unchanged, and the line itself must have gained three
    // blanks. This code was there before the typing, so the command formatted the whole module.
    EXPECT_TRUE(
        saved.starts_with(before.substr(0, before.find("Customer = strCustomer")) + "   Customer = "));
    // The typed name has to be stored as two GBK bytes, and the typed Beep with its indentation.
    EXPECT_TRUE(saved.ends_with("Sub \xB1\xED()\r\n   Beep\r\nEnd Sub\r\n")) << saved;
}

// Another program, which holds the clipboard for a while after each change.
void WatchClipboard(std::stop_token stop, DWORD seen, DWORD holdMs) {
    // A message-only window, never visible, under whose handle the clipboard is opened.
    const UniqueWindow own(
        CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    for (; !stop.stop_requested(); Sleep(1)) {
        // When the clipboard cannot be opened, the number stays unseen and the next round tries
        // again.
        if (GetClipboardSequenceNumber() == seen || !OpenClipboard(own.get())) continue;
        // Read again with the clipboard open, when no other program can change it, so that a
        // change made just before counts as seen.
        seen = GetClipboardSequenceNumber();
        Sleep(holdMs);
        CloseClipboard();
    }
}

TEST_F(CommandsTest, TheClipboardSurvivesConnectionAndTogglesWhileAnotherProgramWatchesIt) {
    const UINT own = RegisterClipboardFormatW(L"A format of some program's own");
    const auto put = [](UINT format, std::string_view bytes) {
        const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
        bytes.copy(static_cast<char*>(GlobalLock(memory)), bytes.size());
        GlobalUnlock(memory);
        // From here the system owns the memory, so it is not freed.
        SetClipboardData(format, memory);
    };
    // The window becomes the clipboard's owner in EmptyClipboard. Without one, SetClipboardData
    // would fail.
    ASSERT_TRUE(OpenClipboard(window->Handle()));
    EmptyClipboard();
    // The length of 5 includes the closing zero, so the text can be compared as a C string later.
    put(CF_TEXT, {"mine", 5});
    put(own, {"data", 5});
    SetClipboardData(CF_BITMAP, CreateBitmap(5, 3, 1, 32, nullptr));
    CloseClipboard();

    const auto faceWhileOn = Control(L"Code Window", L"自动保存功能开启[&S]").face.pixels;
    // Clipboard histories leave out content that carries this format, so each face put there for a
    // button should have it.
    const UINT noHistory = RegisterClipboardFormatW(L"ExcludeClipboardContentFromMonitorProcessing");
    int unmarkedFaces = 0;
    // Called when a member of the simulated IDE is used. It looks at the clipboard just as a face
    // is about to be pasted.
    standin::Scriptable::observer = [&](std::wstring_view member) {
        if (member != L"PasteFace") return;
        unmarkedFaces += !IsClipboardFormatAvailable(noHistory);
        Sleep(20);  // Lets the other program get in first.
    };
    {
        // The thread gets its stop token from jthread. The number passed is the present one, so
        // only changes from now on are held, each for 100 ms. The end of the block stops and joins
        // it.
        const std::jthread watcher(WatchClipboard, GetClipboardSequenceNumber(), 100);
        // Connecting anew makes the faces of all buttons again while the watcher interferes.
        Disconnect();
        Connect();
        Click(L"自动保存功能开启[&S]");
    }
    EXPECT_EQ(unmarkedFaces, 0);
    // The mark belongs to the faces and must not stay behind on the user's own content.
    EXPECT_FALSE(IsClipboardFormatAvailable(noHistory));
    for (const auto& button : Ide().bars->Named(L"Code Vantrel").controls) ASSERT_GE(button->face.width, 16);
    EXPECT_NE(Control(L"Code Window", L"自动保存功能关闭[&S]").face.pixels, faceWhileOn);
    {
        // Longer than a face is worth waiting for.
        const std::jthread watcher(WatchClipboard, GetClipboardSequenceNumber(), 1000);
        Click(L"自动保存功能关闭[&S]");
    }

    // The bitmap put there at the start was 5 pixels wide, which tells it from a button's face.
    EXPECT_EQ(standin::ReadClipboardFace().width, 5);
    ASSERT_TRUE(OpenClipboard(nullptr));
    // Windows derives the Unicode text from the CF_TEXT that was stored.
    EXPECT_STREQ(static_cast<wchar_t*>(GlobalLock(GetClipboardData(CF_UNICODETEXT))), L"mine");
    EXPECT_STREQ(static_cast<char*>(GlobalLock(GetClipboardData(own))), "data");
    CloseClipboard();
}

}  // namespace
}  // namespace driver
