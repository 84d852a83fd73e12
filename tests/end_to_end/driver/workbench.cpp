/*
 * Sets the scene for the end-to-end tests and offers short ways to work in it. The registry leads
 * to the DLL, and the DLL's folder leads to the database that Query reads. A new Workbench clears
 * the settings and the database before it creates the main window, then opens a copy of the sample
 * project; the other methods act on the model behind that window. Where a command opens a dialog,
 * Click hands the work to User::Acts, so that a script can use the dialog while the command is
 * still running.
 */
#include "driver/workbench.h"

#include <stdexcept>

#include "common/database.h"
#include "win32/base/files.h"
#include "win32/system/dispatch.h"

namespace driver {

namespace fs = std::filesystem;
using namespace vantrel::win32;

namespace {

// Creates the folder if need be. fs::remove takes files and empty folders only, so a subfolder
// with something in it makes this throw.
void MakeEmpty(const fs::path& folder) {
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry);
}

}  // namespace

fs::path DllPath() {
    // This is the way COM itself goes, from the ProgID over the CLSID to InprocServer32, so the
    // path is that of the registered DLL.
    const auto id = (RegistryKey{HKEY_CLASSES_ROOT, kConnectProgId} / L"CLSID").ReadText(L"");
    if (!id) throw std::runtime_error("CodeVantrel.dll is not registered.");
    return (RegistryKey{HKEY_CLASSES_ROOT, L"CLSID"} / *id / L"InprocServer32").ReadText(L"").value();
}

fs::path DatabasePath() {
    return DllPath().parent_path() / L"CodingVantrel.mdb";
}

Texts Query(const std::wstring& sql) {
    Texts rows;
    for (const auto& row : vantrel::Database(vantrel::ConnectionString(DllPath().parent_path())).Query(sql)) {
        // A row with the cells 3001 and 1 becomes the one text 3001|1, which a test can compare as
        // a whole.
        rows.push_back(vantrel::Join(row, L"|"));
    }
    return rows;
}

RegistryKey SettingsKey() {
    return {HKEY_CURRENT_USER, L"Software\\VB and VBA Program Settings\\VB Coding Vantrel"};
}

Object CreateObject(const std::wstring& progId) {
    return Wrap(standin::CreateByProgId(progId).Get());
}

Unique<HANDLE, CloseHandle> StartProcess(std::wstring commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // CreateProcessW may write into the command line, so the function has a copy of its own to
    // pass.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &started)) {
        throw SystemError();
    }
    const Unique<HANDLE, CloseHandle> thread(started.hThread);
    return Unique<HANDLE, CloseHandle>(started.hProcess);
}

DWORD RunProcess(const std::wstring& commandLine) {
    const auto process = StartProcess(commandLine);
    // Until a process has ended, its exit code reads STILL_ACTIVE, so the wait has to come first.
    // It has no time limit and handles no messages.
    WaitForSingleObject(process.get(), INFINITE);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process.get(), &code);
    return code;
}

void PumpMessages() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
}

Workbench::Workbench() {
    SettingsKey().Delete();
    fs::remove(DatabasePath());
    window.emplace();
    // Keyboard input from SendInput goes to the foreground window, so the main window has to be
    // there.
    SetForegroundWindow(window->Handle());
    OpenSample();
}

void Workbench::OpenSample() {
    MakeEmpty(folder);
    for (const auto& entry : fs::directory_iterator(SAMPLE_DIR)) {
        WriteBytes(folder / entry.path().filename(), ReadBytes(entry.path()));
    }
    window->OpenProject(folder / L"Orders.vbp");
}

void Workbench::OpenProject(const std::map<std::wstring, std::wstring>& files) {
    MakeEmpty(folder);
    std::wstring project = L"Name=\"Made\"\r\n";
    // The map is sorted by name, and so is the project's list. F.frm gives the line "Form=F.frm"
    // and A.bas gives "Module=M; A.bas".
    for (const auto& [name, text] : files) {
        WriteBytes(folder / name, ToAnsi(text));
        project += (name.ends_with(L".frm") ? L"Form=" : L"Module=M; ") + name + L"\r\n";
    }
    WriteBytes(folder / L"Made.vbp", ToAnsi(project));
    window->OpenProject(folder / L"Made.vbp");
}

standin::Component& Workbench::Show(const std::wstring& component, WindowType type) {
    standin::Component& found = Ide().project->Find(component);
    Ide().SetFocus(Ide().WindowOf(found, type));
    return found;
}

standin::Component& Workbench::ShowAtLine(const std::wstring& component, int line) {
    standin::Component& shown = Show(component);
    shown.pane->Select({line, 1, line, 1});
    return shown;
}

std::wstring Workbench::Code() const {
    return Ide().LastActive({WindowType::Code})->component->module->Text();
}

standin::BarControl& Workbench::Control(const std::wstring& bar, const std::wstring& caption) const {
    standin::BarControl* control = Ide().bars->Named(bar).Find(caption);
    if (!control) throw std::runtime_error("There is no command " + vantrel::ToUtf8(caption));
    return *control;
}

void Workbench::Click(const std::wstring& caption, const std::wstring& title,
                      const std::function<void(User&, HWND)>& use) const {
    standin::BarControl& item = Control(L"Code Window", caption);
    User::Acts(
        [&](User& user) {
            const HWND dialog = user.WaitFor(title);
            use(user, dialog);
            // The script must have closed the dialog by the end of use or soon after; if it stays
            // open, this wait runs out and throws.
            user.WaitUntil([&] { return !IsWindow(dialog); });
        },
        [&] { item.Click(); });
}

standin::IdeWindow& Workbench::ToolWindow(const std::wstring& caption) const {
    return static_cast<standin::IdeWindow&>(
        *standin::Lookup(Ide().windows, caption, &standin::IdeWindow::caption).Target());
}

}  // namespace driver
