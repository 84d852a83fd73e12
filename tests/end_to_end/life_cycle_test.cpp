/*
 * Checks that the add-in and its DLL let go of what they hold when they are disconnected, when the
 * IDE closes and when a question is still open. The tests work the add-in through its menus, then
 * compare a census of handles, timers and references with expected numbers, or ask COM to unload
 * the DLL and look whether it has gone. Another test starts this program again with
 * --record-forever, which runs RecordForever, kills it during a transaction and examines the
 * database that is left.
 */
#include "fixture.h"

namespace driver {
namespace {

constexpr int kProcedures = 3000;

// Wine's GetGuiResources always says 0, so we try the slots of the handle tables one by one.
struct Census {
    int gdiObjects = 0, userObjects = 0, timers = 0;
    // Read anew for each Census that gives no value here, while the expected ones in the tests
    // write 0.
    long ideReferences = gModuleLocks;  // The stand-in's COM objects, event sources included.
    bool operator==(const Census&) const = default;

    friend void PrintTo(const Census& census, std::ostream* out) {
        *out << census.gdiObjects << " GDI, " << census.userObjects << " USER, " << census.timers
             << " timers, " << census.ideReferences << " references";
    }
};

// Kills the thread timers that it counts.
Census TakeCensus() {
    // Messages that still wait may destroy or release something, so they are handled before the
    // count.
    PumpMessages();
    Census census;
    for (int slot = 1; slot < 0x2000; ++slot) {
        census.gdiObjects += GetObjectType(LongToHandle(slot)) != 0;
        // KillTimer succeeds only for a timer that exists, so its success is the count. The ids
        // tried run from 0x7FFF down to 0x6001.
        census.timers += KillTimer(nullptr, 0x8000 - slot) != FALSE;
        if (slot % 2) continue;
        census.userObjects +=
            IsWindow(static_cast<HWND>(LongToHandle(slot))) || IsMenu(static_cast<HMENU>(LongToHandle(slot)));
    }
    return census;
}

void ExpectTheDllToUnload() {
    // GetModuleHandleW adds no reference, so looking for the DLL does not keep it loaded.
    const HMODULE dll = GetModuleHandleW(L"CodeVantrel.dll");
    ASSERT_TRUE(dll);
    const auto canUnloadNow =
        reinterpret_cast<HRESULT(WINAPI*)()>(reinterpret_cast<void*>(GetProcAddress(dll, "DllCanUnloadNow")));
    EXPECT_EQ(canUnloadNow(), S_OK);
    CoFreeUnusedLibrariesEx(0, 0);
    EXPECT_FALSE(GetModuleHandleW(L"CodeVantrel.dll"));
    PumpMessages();
}

struct LifeCycleTest : IdeTest {
    void Use() {
        Show(L"frmOrder");
        Click(L"程序代码自动缩排[&F]");
        Click(L"变量命名规范检视[&V]...");
        Control(L"Code Vantrel", L"控件Tab顺序").Click();
        Click(L"代码规模度量[&M]...", L"代码规模度量",
              [](User&, HWND dialog) { PostMessageW(dialog, WM_CLOSE, 0, 0); });
    }

    void Cycle(int times) {
        while (times-- > 0) {
            Connect();
            Use();
            Disconnect();
            PumpMessages();
        }
    }
};

TEST_F(LifeCycleTest, AHundredConnectionsLeaveNothingBehind) {
    // The fixture has already connected, and Cycle begins with a connection of its own.
    Disconnect();
    Cycle(3);  // Windows caches fonts and brushes on first use.
    const Census before = TakeCensus();
    {
        const UniqueBrush brush(CreateSolidBrush(1));
        const UniqueWindow extra(
            CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
        SetTimer(nullptr, 0, 60000, nullptr);
        // One brush, one window and one timer made on purpose must each show up, or equal numbers
        // later would prove nothing. This census also kills the timer, and the end of the block
        // frees the other two.
        ASSERT_EQ(TakeCensus(), (Census{before.gdiObjects + 1, before.userObjects + 1, 1, 0}))
            << "The census is blind.";
    }
    Cycle(100);
    EXPECT_EQ(TakeCensus(), (Census{before.gdiObjects, before.userObjects, 0, 0}));
    ExpectTheDllToUnload();
    // After the unload, the DLL must load and work once more.
    Cycle(1);
}

TEST_F(LifeCycleTest, ClosingTheIdeWithTheToolWindowsOpenRecordsAndLetsGo) {
    Use();
    // With the old rows gone, the nine counted below can only come from closing the IDE.
    Query(L"DELETE FROM CodingSize");
    CoFreeUnusedLibrariesEx(0, 0);
    ASSERT_TRUE(GetModuleHandleW(L"CodeVantrel.dll"));
    window.reset();
    const Census left = TakeCensus();
    EXPECT_EQ(left.timers + left.ideReferences, 0);
    EXPECT_EQ(Query(L"SELECT count(*) FROM CodingSize"), Texts{L"9"});
    ExpectTheDllToUnload();
}

TEST_F(LifeCycleTest, ToolWindowsOutliveTheConnectionWithoutTouchingTheIde) {
    Use();
    const HWND tabOrder = window->PaneOf(ToolWindow(kTabOrderCaption));
    Disconnect();  // Their panes stay until the next refresh.
    int calls = 0;
    standin::Scriptable::observer = [&](std::wstring_view) { ++calls; };
    CoFreeUnusedLibrariesEx(0, 0);
    // Child counts from 0, so 1 to 6 click the second to the seventh button.
    for (int button = 1; button <= 6; ++button)
        SendMessageW(Child(tabOrder, WC_BUTTONW, button), BM_CLICK, 0, 0);
    window->Refresh();
    EXPECT_EQ(calls, 0);
    ExpectTheDllToUnload();
}

TEST_F(LifeCycleTest, AQuestionCanBeAnsweredAfterTheAddInHasBeenReleased) {
    Click(L"当前时间记录状态为开启态[&P]...", kMessageTitle, [&](User& user, HWND question) {
        // The question is still open while this runs, so the DLL must stay loaded for the code to
        // which the answer returns, although its add-in has been released.
        user.InIde([&] {
            Disconnect();
            Connect();
            CoFreeUnusedLibrariesEx(0, 0);
        });
        user.Click(GetDlgItem(question, IDYES));
    });
    // Recording is still on, so switching asks again.
    Click(L"当前时间记录状态为开启态[&P]...", kMessageTitle, [&](User& user, HWND question) {
        user.InIde([&] {
            Disconnect();
            window->Refresh();
            CoFreeUnusedLibrariesEx(0, 0);
        });
        user.Click(GetDlgItem(question, IDYES));
    });
    EXPECT_EQ(Query(L"SELECT * FROM CodingTime"), Texts{});
    ExpectTheDllToUnload();
}

TEST(KilledIdeTest, ARecordingThatIsCutOffLeavesTheOldRowsOrTheNew) {
    // On a path, += appends without a separator, which gives CodingVantrel.mdb-journal, the name
    // SQLite uses for its rollback journal.
    const std::filesystem::path journal = DatabasePath() += L"-journal";
    remove(DatabasePath());
    const auto process = StartProcess(L"\"" + ThisModulePath() + L"\" --record-forever");
    User::Acts([&](User& user) {
        // By then there are old rows, and the journal shows that a transaction is under way.
        std::error_code absent;
        // For a missing file file_size returns the largest number, which passes the comparison, so
        // the error code has to be asked as well.
        user.WaitUntil(
            [&] { return file_size(DatabasePath(), absent) > 150000 && !absent && !exists(journal); });
        user.WaitUntil([&] { return exists(journal); });
    });
    TerminateProcess(process.get(), 1);
    WaitForSingleObject(process.get(), INFINITE);
    // This is the first opening after the kill, when SQLite rolls back an unfinished transaction
    // from the journal left on disk.
    EXPECT_EQ(Query(L"PRAGMA integrity_check"), Texts{L"ok"});
    // A complete recording has 3000 + 1 = 3001 rows, and a single module name shows that they all
    // belong to the same one.
    EXPECT_EQ(Query(L"SELECT count(*), count(DISTINCT ModuleName) FROM CodingSize"),
              Texts{std::to_wstring(kProcedures + 1) + L"|1"});
}

}  // namespace

// Each recording has a module name of its own, so that a mixture of two would show.
void RecordForever() {
    std::wstring code;
    for (int i = 0; i < kProcedures; ++i)
        code += L"Sub Procedure" + std::to_wstring(i) + L"()\r\nEnd Sub\r\n";
    Workbench bench;
    bench.Connect();
    bench.OpenProject({{L"Many.bas", code}});
    for (int recording = 0;; ++recording) {
        bench.Ide().selectedComponent->name = L"Recording" + std::to_wstring(recording);
        CreateObject(L"CodeVantrel.CFunAnalyse").Call(L"RecCurPrjCodeSize");
    }
}

}  // namespace driver
