/*
 * Works the add-in's dialogs with mouse and keyboard and then looks at what they left behind in
 * the registry, the database, an exported file or the code. Click takes a menu caption, a dialog
 * title and a callback that plays the user while the dialog is open. The callback has to end by
 * closing the dialog, since the checks after Click come once it is gone. The last test opens one
 * dialog after another and measures whether the captions fit.
 */
#include <cstdlib>

#include "fixture.h"

namespace driver {
namespace {

struct DialogsTest : IdeTest {
    // Answers the save dialog that the export button opens.
    static void Export(User& user, HWND dialog, const std::wstring& file) {
        user.Click(Child(dialog, L"导出..."));
        // Typing goes to whatever has the focus, so the save dialog must be there first.
        user.WaitFor(L"保存为 CSV 文件");
        user.Type(file);
        user.Press({VK_RETURN});
    }
};

TEST_F(DialogsTest, OptionsReachTheRegistryAndTheDatabase) {
    // Gives the command that clears the measured data a row to delete.
    Query(L"INSERT INTO CodingSize DEFAULT VALUES");
    Click(L"选项[&S]...", L"选项设置", [&](User& user, HWND dialog) {
        // The dialog is modal, so the IDE's window takes no input meanwhile.
        EXPECT_FALSE(IsWindowEnabled(window->Handle()));
        // This point is in the upper arrow, which raises the default of 5 minutes to 6.
        user.Click(Child(dialog, L"msctls_updown32"), {5, 3});
        user.Click(Child(dialog, L"功能项打开", 1));
        user.Press({VK_TAB});
        user.Press({VK_SPACE});
        user.Click(GetDlgItem(user.WaitFor(kMessageTitle), IDYES));
        user.Press({VK_TAB});
        // The apostrophe and the Chinese character must reach the registry unchanged.
        user.Type(L"王 O'Neil");
        user.Press({VK_RETURN});
    });
    EXPECT_EQ((SettingsKey() / L"Option").ReadText(L"Programmer"), L"王 O'Neil");
    EXPECT_EQ((SettingsKey() / L"Option").ReadText(L"SaveTime"), L"6");
    EXPECT_EQ((SettingsKey() / L"Option").ReadText(L"TimeRecord"), L"0");
    EXPECT_EQ(Query(L"SELECT * FROM CodingSize"), Texts{});
    // After the dialog the keyboard belongs to the active window's pane again.
    EXPECT_EQ(GetFocus(), window->PaneOf(*Ide().activeWindow));
}

TEST_F(DialogsTest, AChosenSkinColoursTheDialogAtOnce) {
    WriteBytes(folder / L"红.skn", "Window=#FF0000");
    const auto background = [](HWND dialog) {
        const HDC dc = GetDC(dialog);
        // A point near the corner, where the dialog's own background shows.
        const COLORREF color = GetPixel(dc, 2, 2);
        ReleaseDC(dialog, dc);
        return color;
    };
    Click(L"选项[&S]...", L"选项设置", [&](User& user, HWND dialog) {
        EXPECT_EQ(background(dialog), RGB(0xDC, 0xE6, 0xF2));
        user.Click(Child(dialog, L"更改"));
        user.WaitFor(L"Open Skin");
        user.Type(folder / L"红.skn");
        user.Press({VK_RETURN});
        // The new colour appears some time after Return, so it is waited for. It has to show while
        // the dialog is still open, as Escape comes next.
        user.WaitUntil([&] { return background(dialog) == RGB(255, 0, 0); });
        user.Press({VK_ESCAPE});
    });
}

TEST_F(DialogsTest, TheLibraryTakesAnEntryFromTheKeyboard) {
    (SettingsKey() / L"Folders").Write(L"Source", folder.parent_path().native());
    Click(L"程序收藏[&P]...", L"Vedu Rarezez", [&](User& user, HWND dialog) {
        const HWND folders = Child(dialog, L"ListBox");
        RECT entry{};
        const LRESULT index = SendMessageW(folders, LB_GETCOUNT, 0, 0) - 1;  // Ours sorts last.
        // Scrolling comes before asking for the rectangle, because that is given as the list is
        // scrolled at the moment.
        SendMessageW(folders, LB_SETTOPINDEX, index, 0);
        SendMessageW(folders, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&entry));

        for (const WORD key : {VK_DOWN, VK_TAB, VK_DOWN, VK_TAB}) user.Press({key});
        for (const wchar_t* text : {L"李", L"http://例/'", L"排序"}) {
            user.Type(text);
            user.Press({VK_TAB});
        }
        // Two clicks open the folder. Until a file is picked, the button for adding must stay
        // disabled.
        user.Click(folders, {40, entry.top + 3}, 2);
        EXPECT_FALSE(IsWindowEnabled(Child(dialog, L"添加到程序库中")));
        for (const WORD key : {VK_TAB, VK_HOME, VK_TAB, VK_SPACE}) user.Press({key});

        user.Click(Child(dialog, L"SysTreeView32"), {40, 5});
        for (const WORD key : {VK_DOWN, VK_RIGHT, VK_DOWN}) user.Press({key});
        // Looks for the new entry's text in the dialog after the keys have walked down the tree.
        Child(dialog, L"http://例/'");
        user.Click(Child(dialog, L"结束添加"));
    });
    // The three typed texts come back in the opposite order, and the apostrophe has not broken the
    // statement.
    EXPECT_EQ(Query(L"SELECT * FROM Code"), Texts{L"COrder.cls|ActiveX控件|Add-In|排序|http://例/'|李"});
    Disconnect();
    // Read after Disconnect, so a folder that is written only then counts as well.
    EXPECT_EQ((SettingsKey() / L"Folders").ReadText(L"Source"), folder.native());
}

TEST_F(DialogsTest, TheMsgBoxBuilderPreviewsAndInserts) {
    ShowAtLine(L"modPricing", 7);
    Click(L"&MsgBox语句构造...", L"对话框构造器", [](User& user, HWND dialog) {
        user.Type(L"标题一");
        user.Press({VK_TAB});
        user.Type(L"要\"删\"吗");
        for (const WORD key : {VK_TAB, VK_DOWN}) user.Press({key});
        user.Click(Child(dialog, L"OK _ Cancel"));
        user.Click(Child(dialog, L"Ok"));
        user.Click(Child(dialog, L"预览"));
        // The preview is a real message box and must show the quotes undoubled.
        Child(user.WaitFor(L"标题一"), L"要\"删\"吗");
        // Escape closes only the preview; the builder stays open for the button below.
        user.Press({VK_ESCAPE});
        user.Click(Child(dialog, L"接    受"));
    });
    // In a VB string a quote is written twice, so the text typed with two quotes gets four inside
    // its own pair.
    EXPECT_TRUE(Holds(Code(),
                      LR"(   If MsgBox("要""删""吗",VbOKCancel or VbQuestion or vbApplicationModal or )"
                      LR"(vbDefaultButton1,"标题一") = vbOK Then)"));
}

TEST_F(DialogsTest, TheDecisionTableWorksByMouseAndByKeyboard) {
    ShowAtLine(L"modPricing", 7);
    Click(L"组合条件判断语句[&C]...", L"组合条件(判定表)设计器", [](User& user, HWND dialog) {
        user.Type(L"b");
        for (const WORD key : {VK_RETURN, VK_ESCAPE, VK_TAB, VK_RETURN}) user.Press({key});
        user.Press({VK_SHIFT, VK_TAB});
        user.Type(L"a");
        user.Click(Child(dialog, L"添加条件"));

        const HWND grid = Child(dialog, kGridClass);
        // The point is given in twips: past columns of 2000 and 400 and half of the next one, in
        // the middle of the fourth row of 288. At 96 dpi that is about 173 across and 67 down.
        user.Click(grid, {ToPixels(2000 + 400 + 200), ToPixels(3 * 288 + 144)}, 2);
        user.Click(Child(dialog, L"ComboBox"));
        // The choice in the box ends the work with the mouse; Tab, End and F2 then go on from the
        // keyboard.
        for (const WORD key : {VK_DOWN, VK_RETURN, VK_TAB, VK_END, VK_F2}) user.Press({key});
        user.Click(Child(dialog, L"接受"));
    });
    // Condition a was entered after b and still comes first.
    EXPECT_TRUE(
        Holds(Code(), L"   If a and  ( not b) or _\r\n      a and b then\r\n\r\n   Else\r\n\r\n   End if"));
}

TEST_F(DialogsTest, CodeSizeExportsGbkAndLeavesAFileThatItCannotReplace) {
    const auto locked = folder / L"locked.csv";
    WriteBytes(locked, "old");
    // Sharing for reading only keeps others from writing to the file or replacing it while this
    // handle is open, yet lets the test read it at the end.
    const Unique<HANDLE, CloseHandle> openElsewhere(
        CreateFileW(locked.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    Click(L"代码规模度量[&M]...", L"代码规模度量", [&](User& user, HWND dialog) {
        user.Press({VK_RIGHT});
        Export(user, dialog, folder / L"规模");
        // The name was typed without an extension, and .CSV is added to it.
        user.WaitUntil([&] { return exists(folder / L"规模.CSV"); });

        Export(user, dialog, locked);
        // The question about replacing the file is recognised by its Yes button. After Yes comes
        // the add-in's own message that the export failed.
        user.WaitUntil([&] { return GetDlgItem(GetForegroundWindow(), IDYES); });
        user.Click(GetDlgItem(GetForegroundWindow(), IDYES));
        user.WaitFor(kMessageTitle);
        user.Press({VK_RETURN});
        user.Press({VK_ESCAPE});
    });
    const std::string csv = ReadBytes(folder / L"规模.CSV");
    EXPECT_TRUE(csv.starts_with("\"\xCF\xEE\xC4\xBF\xC3\xFB\xB3\xC6\",")) << csv;
    // The counts add up: 13 lines are 11 + 1 + 1.
    EXPECT_TRUE(
        Holds(FromAnsi(csv), L"\r\n\"Orders\",\"modPricing\",\"Total\",\"13\",\"11\",\"1\",\"1\"\r\n"));
    EXPECT_EQ(ReadBytes(locked), "old");
}

TEST_F(DialogsTest, AReportsColumnIsDraggedWithTheMouse) {
    Query(L"INSERT INTO CodingSize (ProjectName, EffectSize) VALUES ('Big', 100), ('Small', 9)");
    Click(L"各项目代码生产效率度量[&E]...", L"设计时间度量", [&](User& user, HWND dialog) {
        // The start is in twips because column widths follow the resolution. Dropped at 20 pixels,
        // the column becomes the first.
        user.Drag(Child(dialog, kGridClass), {ToPixels(3500), 8}, {20, 8});
        Export(user, dialog, folder / L"out.csv");
        user.WaitUntil([&] { return exists(folder / L"out.csv"); });
        user.Click(Child(dialog, L"接受"));
    });
    Texts firstColumn;
    const std::wstring csv = FromAnsi(ReadBytes(folder / L"out.csv"));
    for (const auto line : vantrel::Split(csv, L"\r\n"))
        firstColumn.emplace_back(vantrel::Split(line, L",")[0]);
    // The rows follow the first column as numbers, 9 before 45 before 100; as text, 100 would
    // lead. The empty last entry comes from the line break at the end.
    EXPECT_EQ(firstColumn, (Texts{L"\"有效代码总计\"", L"\"9\"", L"\"45\"", L"\"100\"", L""}));
}

TEST_F(DialogsTest, TimeIsRecordedWhileADialogIsOpen) {
    int ticks = 0;
    standin::Scriptable::observer = [&](std::wstring_view member) {
        // Each tick finds the selected component renamed.
        if (member == L"SelectedVBComponent")
            Ide().selectedComponent->name = L"Name" + std::to_wstring(++ticks);
    };
    Click(L"关于本软件[&A]...", L"关于 VB Coding Vantrel", [](User& user, HWND) {
        // Rows from before the dialog are removed, so one found below was written while it was
        // open.
        Query(L"DELETE FROM CodingTime");
        user.WaitUntil([] {
            Sleep(200);
            return !Query(L"SELECT * FROM CodingTime WHERE Time > 0 AND TimeType = '设计时间'").empty();
        });
        user.Press({VK_RETURN});
    });
}

void ExpectCaptionsToFit(HWND dialog) {
    const RECT inner = ClientRect(dialog);
    for (const HWND control : Descendants(dialog)) {
        const std::wstring caption = WindowText(control), kind = ClassOf(control);
        if (caption.empty() || (kind != L"Button" && kind != L"Static")) continue;
        SCOPED_TRACE(vantrel::ToUtf8(caption));
        const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
        // The width depends on the font, so the control's own is selected before measuring.
        SelectObject(dc.get(), reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        SIZE text{};
        GetTextExtentPoint32W(dc.get(), caption.c_str(), static_cast<int>(caption.size()), &text);

        const LONG type = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
        // Room beside the text: none for a label, 6 pixels for the edges of a push button, and 255
        // twips, 17 pixels at 96 dpi, for the other kinds such as check boxes.
        const int decoration = kind == L"Static" ? 0 : type <= BS_DEFPUSHBUTTON ? 6 : ToPixels(255);
        RECT place = ClientRect(control);
        EXPECT_LE(text.cx + decoration, place.right);
        EXPECT_LE(text.cy, place.bottom);
        // Changes the rectangle from the control's coordinates to the dialog's, so that it can be
        // compared with the dialog's inner area.
        MapWindowPoints(control, dialog, reinterpret_cast<POINT*>(&place), 2);
        EXPECT_TRUE(place.right <= inner.right && place.bottom <= inner.bottom);
    }
}

// Run once for each resolution, which EXPECTED_DPI names.
TEST_F(DialogsTest, NoCaptionIsClipped) {
    const char* dpi = std::getenv("EXPECTED_DPI");
    // 1440 twips are an inch, so this gives the dots per inch. A run at another resolution than
    // the one named, or than 96 without the variable, stops here.
    ASSERT_EQ(ToPixels(1440), dpi ? std::atoi(dpi) : 96);
    ShowAtLine(L"frmOrder", 4);
    const std::pair<const wchar_t*, const wchar_t*> dialogs[] = {
        {L"选项[&S]...", L"选项设置"},
        {L"关于本软件[&A]...", L"关于 VB Coding Vantrel"},
        {L"组合条件判断语句[&C]...", L"组合条件(判定表)设计器"},
        {L"&MsgBox语句构造...", L"对话框构造器"},
        {L"控件命名规范检视[&C]...", L"控件命名规范检查"},
        {L"代码规模度量[&M]...", L"代码规模度量"},
        {L"工作量度量[&E]...", L"设计时间度量"},
        {L"各项目代码生产效率度量[&E]...", L"设计时间度量"},
        {L"程序收藏[&P]...", L"Vedu Rarezez"},
        {L"添加函数头注释[&H]", L"请输入"},
    };
    for (const auto& [item, title] : dialogs) {
        Click(item, title, [](User& user, HWND dialog) {
            user.InIde([&] { ExpectCaptionsToFit(dialog); });
            // Closing the dialog lets the click return, and the next one can open.
            PostMessageW(dialog, WM_CLOSE, 0, 0);
        });
    }
}

}  // namespace
}  // namespace driver
