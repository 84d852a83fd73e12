#include "fixture.h"

namespace driver {
namespace {

using ToolWindowsTest = IdeTest;

TEST_F(ToolWindowsTest, BothDockFillAndFollowTheirWindow) {
    Show(L"frmOrder");
    Click(L"变量命名规范检视[&V]...");
    Control(L"Controls", L"控件Tab顺序[&O]...").Click();
    for (const int height : {500, 60, 700}) {
        MoveWindow(window->Handle(), 0, 0, height + 400, height, TRUE);
        if (height < 100) continue;  // There is no room at all, which must do no harm.
        for (const auto& [caption, listClass] :
             {std::pair(kCodeRuleCaption, WC_LISTVIEWW), {kTabOrderCaption, WC_LISTBOXW}}) {
            const HWND pane = window->PaneOf(ToolWindow(caption));
            RECT outer, list;
            GetWindowRect(pane, &outer);
            GetWindowRect(Child(pane, listClass), &list);
            EXPECT_NEAR(list.right, outer.right, 8);
            EXPECT_NEAR(list.bottom, outer.bottom, 8);
        }
    }
}

TEST_F(ToolWindowsTest, FindingsSortByHeaderAndScrollTheCode) {
    std::wstring code;
    for (int line = 1; line <= 200; ++line) code += line == 9 || line == 100 ? L"Dim n As Long\r\n" : L"\r\n";
    OpenProject({{L"Long.bas", code}});
    Click(L"变量命名规范检视[&V]...");
    const HWND editor = window->PaneOf(*Ide().activeWindow);
    const HWND list = Child(window->PaneOf(ToolWindow(kCodeRuleCaption)), WC_LISTVIEWW);
    User::Acts([&](User& user) {
        EXPECT_EQ(ListView_GetItemCount(list), 2);
        user.Click(Child(list, WC_HEADERW), {ToPixels(2700), 8});
        user.Click(list, {20, ClientRect(Child(list, WC_HEADERW)).bottom + 6});
        EXPECT_EQ(SendMessageW(editor, EM_GETFIRSTVISIBLELINE, 0, 0), 99);
        user.Press({VK_DOWN});
        EXPECT_EQ(SendMessageW(editor, EM_GETFIRSTVISIBLELINE, 0, 0), 8);
    });
}

TEST_F(ToolWindowsTest, ADraggedAndAppliedOrderReachesTheFormFile) {
    standin::Component& form = Show(L"frmOrder", WindowType::Designer);
    Control(L"Controls", L"控件Tab顺序[&O]...").Click();
    const HWND pane = window->PaneOf(ToolWindow(kTabOrderCaption)), list = Child(pane, WC_LISTBOXW);
    const int row = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    User::Acts([&](User& user) {
        user.Drag(list, {20, row / 2}, {20, 12 * row});  // Command1, from first to last.
        user.Press({VK_SHIFT, VK_TAB});                  // Around to Apply.
        user.Press({VK_RETURN});
        user.Press({VK_MENU, 'F'});  // The IDE's File menu, and in it Save.
        user.Press({'V'});
    });
    EXPECT_FALSE(form.isDirty);
    EXPECT_TRUE(Holds(FromAnsi(ReadBytes(form.fileName)),
                      L"\"保存\"\r\n      Height          =   375\r\n      Left            =   3120\r\n      "
                      L"TabIndex        =   7\r\n"));
}

TEST_F(ToolWindowsTest, TheTabOrderFollowsWhatTheUserDoesInTheDesigner) {
    Show(L"frmOrder", WindowType::Designer);
    Control(L"Controls", L"控件Tab顺序[&O]...").Click();
    const HWND designer = window->PaneOf(*Ide().activeWindow);
    User::Acts([&](User& user) {
        user.Click(designer, {ToPixels(2000), ToPixels(550)});  // Text1
        user.Press({VK_CONTROL, 'C'});
        user.Press({VK_F2});
        user.Type(L"txtName\r");
        user.Press({VK_CONTROL, 'V'});
        user.Click(designer, {ToPixels(3800), ToPixels(3050)});  // Command1
        user.Press({VK_DELETE});
    });
    const HWND list = Child(window->PaneOf(ToolWindow(kTabOrderCaption)), WC_LISTBOXW);
    const auto position = [&](const wchar_t* entry) {
        return SendMessageW(list, LB_FINDSTRING, -1, reinterpret_cast<LPARAM>(entry));
    };
    EXPECT_EQ(position(L"Command1"), LB_ERR);
    EXPECT_EQ(position(L"txtName"), 2);
    EXPECT_EQ(position(L"Text1"), 7);
}

}  // namespace
}  // namespace driver
