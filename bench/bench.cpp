// Prints one "name value" line for each figure. Both sides of a ratio are measured in the same run.
#include <windows.h>

#include <psapi.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "analysis/code_format.h"
#include "driver/workbench.h"

namespace driver {
namespace {

using namespace vantrel::win32;
using Step = std::function<void()>;

void Report(const char* name, double value) {
    std::printf("%s %.2f\n", name, value);
    // Flushed at once because an abort, such as the one Connecting can cause, would lose whatever
    // is still in the buffer.
    std::fflush(stdout);
}

// A failed check ends the whole run: main catches the exception, prints the text to stderr and
// returns 1, and the figures after it are not measured.
void Require(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(what);
}

double Milliseconds(const Step& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The best of several runs, which is the one least disturbed.
double Best(const std::function<double()>& measure) {
    // This run is the first of seven, so the loop starts at 1.
    double best = measure();
    for (int run = 1; run < 7; ++run) best = std::min(best, measure());
    return best;
}

// `prepare` runs before each of the seven runs and outside the timed part, so a step that uses up
// its input finds it fresh every time. After the last run the state is that left by `step`, not by
// `prepare`.
double BestTime(
    const Step& step, const Step& prepare = [] {}) {
    return Best([&] {
        prepare();
        return Milliseconds(step);
    });
}

// How much more ten times the size costs, without the fixed cost, which a size of 1 stands for.
double Growth(int size, const std::function<double(int size)>& time) {
    // With 2 ms for size 1, 12 ms for the small case and 102 ms for the large one, the result is
    // 100 / 10 = 10, which is linear growth. Quadratic growth would come near 100.
    const double fixed = time(1), small = time(size), large = time(10 * size);
    // Also keeps the divisor below larger than the fixed cost itself, so noise in a tiny
    // difference cannot blow up the ratio.
    Require(small > 2 * fixed, "The small case is mostly fixed cost.");
    return (large - fixed) / (small - fixed);
}

int IdeCalls(const Step& step) {
    int calls = 0;
    // There is one static observer, so this replaces any that is set and counted steps cannot be
    // nested. It refers to the local counter and therefore has to be removed before the function
    // returns.
    standin::Scriptable::observer = [&](std::wstring_view) { ++calls; };
    step();
    standin::Scriptable::observer = nullptr;
    return calls;
}

// Unindented procedures of 20 lines, each with names that break the rules.
std::wstring Procedures(int count) {
    std::wstring code;
    for (int i = 0; i < count; ++i) {
        // The number keeps the procedure names distinct within a module.
        code += L"Public Function Total" + std::to_wstring(i) +
                L"(prices() As Currency, ByVal limit As Long) As Currency\r\n"
                L"Dim i As Long, sum As Currency\r\nDim note As String, done As Boolean\r\n"
                L"On Error GoTo Failed\r\n' Gifts have no price, whatever their type.\r\n"
                L"For i = LBound(prices) To UBound(prices)\r\nSelect Case prices(i)\r\nCase 0\r\n"
                L"note = note & \"gift: \" & CStr(i)\r\nCase Else\r\nIf sum < limit Then\r\nsum = sum + "
                L"prices(i)\r\n"
                L"End If\r\nEnd Select\r\nNext i\r\n\r\nExit Function\r\nFailed:\r\n"
                L"100 If Not done Then MsgBox Err.Description, vbCritical\r\nEnd Function\r\n";
    }
    return code;
}

// The code module called the cheapest way there is: by known DISPIDs, with nothing converted.
class BareModule {
public:
    explicit BareModule(standin::CodeModule& module) : m_module(standin::DispatchOf(module.Self())) {}

    void Lines(int line) const {
        // IDispatch takes positional arguments in reverse, so this is Lines(line, 1): the count
        // comes first in the array and the line last. ReplaceLine below follows the same rule.
        Variant arguments[] = {Variant(1), Variant(line)};
        Invoke(m_lines, arguments);
    }
    void ReplaceLine(int line, const std::wstring& text) const {
        Variant arguments[] = {Variant(text), Variant(line)};
        Invoke(m_replaceLine, arguments);
    }

private:
    // Taken by value because GetIDsOfNames wants a pointer to characters that are not const.
    DISPID IdOf(std::wstring name) const {
        wchar_t* names[] = {name.data()};
        DISPID id = 0;
        Check(m_module->GetIDsOfNames(IID_NULL, names, 1, 0, &id));
        return id;
    }
    void Invoke(DISPID id, Variant (&arguments)[2]) const {
        DISPPARAMS parameters{arguments, nullptr, 2, 0};
        Variant result;
        // Both flags are passed so that one helper serves a method and a property that takes
        // arguments.
        Check(m_module->Invoke(id, IID_NULL, 0, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &parameters, &result,
                               nullptr, nullptr));
    }

    // Has to stay above the two DISPIDs: members are initialized in the order of declaration, and
    // IdOf already calls through this pointer.
    ComPtr<IDispatch> m_module;
    DISPID m_lines = IdOf(L"Lines"), m_replaceLine = IdOf(L"ReplaceLine");
};

// Has to come before whatever opens the database, since its last check is that the file does not
// exist yet.
void Connecting(Workbench& bench) {
    const auto residentKb = [] {
        PROCESS_MEMORY_COUNTERS memory{};
        GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
        return static_cast<double>(memory.WorkingSetSize) / 1024;
    };
    // Messages already waiting are handled now, so that their memory is not counted as part of
    // connecting.
    PumpMessages();
    const double before = residentKb();
    standin::Scriptable::observer = [](std::wstring_view member) {
        // An abort cannot be caught by a handler somewhere between here and Connect, as an
        // exception could.
        if (member == L"CodeModule") std::abort();  // Connecting must read no code.
    };
    const double time = Milliseconds([&] { bench.Connect(); });
    standin::Scriptable::observer = nullptr;
    Report("connect_kb", residentKb() - before);
    Report("connect_ms", time);
    Require(!exists(DatabasePath()), "Connecting opened the database.");
}

void IdleTick() {
    // Handles messages until some of them lead to calls into the IDE, and returns the number of
    // those calls. Wakeups that make no call are passed over, so the result is at least 1.
    const auto nextTick = [] {
        int calls = 0;
        while (calls == 0) calls = IdeCalls([] { WaitMessage(), PumpMessages(); });
        return calls;
    };
    nextTick();  // This one opens a segment.
    Report("idle_tick_ide_calls", nextTick());
    Require(!exists(DatabasePath()), "An idle tick opened the database.");
}

void Engine() {
    const std::wstring code = Procedures(5000);
    const auto lines = vantrel::Split(code, vantrel::kCrLf);
    // Volatile, so that the compiler has to carry out the additions and cannot drop the work whose
    // results they use.
    volatile size_t total = 0;
    const double engine = BestTime([&] {
        // A new engine for each run, because the level is carried from line to line and each run
        // should start at 0.
        vantrel::CodeFormat format;
        for (const auto line : lines) total = total + format.FormatLine(line).size();
    });
    // The yardstick is the least that a formatter returning strings could do: trim each line and
    // copy it. For an empty line the character read is the terminator, which adds 0.
    const double copy = BestTime([&] {
        for (const auto line : lines) total = total + *std::wstring(vantrel::Trim(line)).c_str();
    });
    Report("engine_vs_copy", engine / copy);
}

void Formatting(Workbench& bench) {
    bench.OpenProject({{L"Code.bas", Procedures(3000)}});
    standin::CodeModule& module = *bench.Ide().selectedComponent->module;
    const std::wstring plain = module.Text();
    // Without this, only the first run would have lines to rewrite, and the best time would be
    // that of a module already in order.
    const auto unindent = [&] { module.SetText(plain); };
    const double command = BestTime([&] { bench.Click(L"程序代码自动缩排[&F]"); }, unindent);

    const auto plainLines = vantrel::Split(plain, vantrel::kCrLf);
    Texts formatted;
    // The module is still formatted here, because BestTime ends with the command and not with
    // `unindent`. These lines are the target for the bare calls.
    for (int line = 1; line <= module.CountOfLines(); ++line) formatted.push_back(module.Lines(line, 1));
    Require(module.Text() != plain, "Nothing was indented.");
    const BareModule bare(module);
    // Makes the same calls as FormatCodeLines, a read for each line and a write where the text
    // differs, but with the results known beforehand. The ratio thus shows what the command costs
    // on top of its traffic with the IDE.
    const auto bareCalls = [&] {
        for (int i = 0; i < std::ssize(formatted); ++i) {
            bare.Lines(i + 1);
            if (formatted[i] != plainLines[i]) bare.ReplaceLine(i + 1, formatted[i]);
        }
    };
    Report("format_vs_bare_calls", command / BestTime(bareCalls, unindent));
}

// Until the dialog has been painted; `use` then gets it.
double OpeningTime(
    const Workbench& bench, const wchar_t* item, const wchar_t* title,
    const std::function<void(User&, HWND)>& use = [](User&, HWND) {}) {
    const auto start = std::chrono::steady_clock::now();
    std::chrono::duration<double, std::milli> time;
    bench.Click(item, title, [&](User& user, HWND dialog) {
        // Taken before `use` runs, so whatever is done with the dialog does not count as opening
        // it.
        time = std::chrono::steady_clock::now() - start;
        use(user, dialog);
        // Posting returns at once, whereas sending would wait here until the dialog had dealt with
        // the message.
        PostMessageW(dialog, WM_CLOSE, 0, 0);
    });
    return time.count();
}

void RequireScrollingToTheEnd(User& user, HWND dialog, int bar, int last) {
    user.Press({VK_CONTROL, VK_END});
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    // GetFocus knows only the focus of the calling thread's own message queue, so the question has
    // to be asked on the IDE's side. If the call fails, the zeros in `info` make the check below
    // fail too.
    user.InIde([&] { GetScrollInfo(GetFocus(), bar, &info); });
    // At the end, the last visible position equals the maximum: with a maximum of 10,200 and a
    // page of 40, nPos is 10,161.
    Require(IsWindow(dialog) && info.nMax == last && info.nPos + static_cast<int>(info.nPage) - 1 == last,
            "The grid does not scroll to its end.");
}

void Library(const Workbench& bench) {
    const auto open = [&](int entries) {
        Query(L"DELETE FROM Code");
        // Counts from 1 up to `entries`, one row each. Odd numbers go into one category and even
        // ones into the other, so both grow with the size.
        Query(L"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
              std::to_wstring(entries) +
              L") INSERT INTO Code SELECT 'File' || i || '.bas', iif(i % 2, '数学', '窗体'), 'Code', 'What', "
              L"'Where', 'Who' FROM n");
        return Best([&] { return OpeningTime(bench, L"程序收藏[&P]...", L"Vedu Rarezez"); });
    };
    Report("library_10x_growth", Growth(5000, open));
}

void Condition(Workbench& bench) {
    // Relies on the project that Formatting opened, so this has to run before Recording replaces
    // it.
    bench.ShowAtLine(L"Code", 2);
    OpeningTime(bench, L"组合条件判断语句[&C]...", L"组合条件(判定表)设计器", [](User& user, HWND dialog) {
        const auto add = [&] {
            SendMessageW(Child(dialog, L"添加条件"), BM_CLICK, 0, 0);
            // Repaints within the call, so the measured time includes drawing and not just the
            // click.
            RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        };
        user.Type(L"a");
        for (int i = 0; i < 13; ++i) user.InIde(add);
        user.InIde([&] { Report("condition14_ms", Milliseconds(add)); });
        user.Click(Child(dialog, L"CodeVantrel.Window"));
        // 14 conditions that are each true or false have 2^14 = 16,384 combinations.
        RequireScrollingToTheEnd(user, dialog, SB_HORZ, 16384);
    });
}

void Recording(Workbench& bench) {
    const auto record = [&](int modules) {
        std::map<std::wstring, std::wstring> files;
        // Each module has 50 * 20 = 1,000 lines, so growth comes from the number of modules and
        // not from their length.
        for (int i = 0; i < modules; ++i) files[L"M" + std::to_wstring(i) + L".bas"] = Procedures(50);
        bench.OpenProject(files);
        return BestTime([] { CreateObject(L"CodeVantrel.CFunAnalyse").Call(L"RecCurPrjCodeSize"); });
    };
    Report("record_10x_growth", Growth(100, record));
    // Besides giving the time, this leaves the project with 200 modules open, which the bare calls
    // and the dialog below both use.
    const double large = record(200);
    const double bare = BestTime([&] {
        for (const auto& component : bench.Ide().project->components) {
            const BareModule module(*component->module);
            for (int line = 1; line <= component->module->CountOfLines(); ++line) module.Lines(line);
        }
    });
    Report("record_vs_line_by_line", large / bare);
    OpeningTime(bench, L"代码规模度量[&M]...", L"代码规模度量", [](User& user, HWND dialog) {
        user.Press({VK_RIGHT});
        user.Press({VK_TAB});
        // Each of the 200 modules yields 50 procedures and one part for its declarations: 200 * 51
        // = 10,200.
        RequireScrollingToTheEnd(user, dialog, SB_VERT, 10200);
    });
}

void VariableCheck(Workbench& bench) {
    // One finding in each procedure: the list takes 32,767 at most.
    Query(L"UPDATE VarNameStandard SET [Check] = (VarName = 'Boolean')");
    // `done` is the one Boolean in each procedure, so the number of findings must equal that of
    // procedures. Growth goes up to 30,000 of them, which still fits the list; a small size of
    // 3,277 would not.
    const auto check = [&](int procedures) {
        bench.OpenProject({{L"Code.bas", Procedures(procedures)}});
        bench.Click(L"变量命名规范检视[&V]...");
        PumpMessages();
        Require(ListView_GetItemCount(Child(bench.window->Handle(), WC_LISTVIEWW)) == procedures,
                "Findings are missing.");
        return BestTime([&] { bench.Click(L"变量命名规范检视[&V]..."); });
    };
    // A smaller module fits into memory that the heap has at hand, which is cheaper than fresh pages.
    Report("check_10x_growth", Growth(3000, check));
}

void TabOrder(Workbench& bench) {
    const auto list = [&](int controls) {
        std::wstring form = L"VERSION 5.00\r\nBegin VB.Form F\r\n";
        for (int i = 0; i < controls; ++i) {
            // 7919 and 1000 have no common factor, so up to 1,000 controls get different positions
            // in scattered order: 0, 919, 838 and so on. TabIndex follows creation instead, which
            // leaves the sort plenty to move.
            form += L"Begin VB.TextBox T" + std::to_wstring(i) + L"\r\nLeft = 0\r\nTop = " +
                    std::to_wstring(i * 7919 % 1000) + L"\r\nTabIndex = " + std::to_wstring(i) +
                    L"\r\nEnd\r\n";
        }
        bench.OpenProject({{L"F.frm", form + L"End\r\n"}});
        bench.Control(L"Controls", L"控件Tab顺序[&O]...").Click();
        const HWND topToBottom =
            Child(bench.window->PaneOf(bench.ToolWindow(L"Coding Vantrel - TabOrder")), WC_BUTTONW, 3);
        return static_cast<double>(IdeCalls([&] { SendMessageW(topToBottom, BM_CLICK, 0, 0); }));
    };
    // These are numbers of calls and not times, so one run of each size is enough. No fixed part
    // is taken off, unlike in Growth.
    const double small = list(50);
    Report("taborder_calls_10x_growth", list(500) / small);
}

}  // namespace
}  // namespace driver

int main() try {
    using namespace driver;
    // Declared before the workbench so that it is destroyed after it.
    const standin::Apartment apartment;
    Workbench bench;
    Connecting(bench);
    IdleTick();
    Engine();
    Formatting(bench);
    Library(bench);
    Condition(bench);
    Recording(bench);
    VariableCheck(bench);
    TabOrder(bench);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
