// The stand-in IDE with the registered DLL loaded, as it finds them for a new user: no settings, no
// database, and a fresh copy of the sample project.
#pragma once

#include <filesystem>

#include "app/main_window.h"
#include "driver/user.h"
#include "win32/base/registry.h"

namespace driver {

using Texts = std::vector<std::wstring>;
using standin::WindowType;
using vantrel::Object;

inline constexpr wchar_t kConnectProgId[] = L"CodeVantrel.Connect";

// Where the registry says the DLL is.
std::filesystem::path DllPath();
std::filesystem::path DatabasePath();
// Rows with | between their cells.
Texts Query(const std::wstring& sql);
vantrel::win32::RegistryKey SettingsKey();

// An object of the DLL, called by name.
Object CreateObject(const std::wstring& progId);
vantrel::win32::Unique<HANDLE, CloseHandle> StartProcess(std::wstring commandLine);
// Returns the exit code.
DWORD RunProcess(const std::wstring& commandLine);
void PumpMessages();

class Workbench {
public:
    Workbench();

    void Connect() { window->AddIns().ConnectAll(standin::AddInManager::kAfterStartup); }
    void Disconnect() { window->AddIns().DisconnectAll(standin::AddInManager::kUserClosed); }

    void OpenSample();
    // A project of these files, by name; all of them modules or forms.
    void OpenProject(const std::map<std::wstring, std::wstring>& files);
    standin::Component& Show(const std::wstring& component, WindowType type = WindowType::Code);
    standin::Component& ShowAtLine(const std::wstring& component, int line);
    // Of the code window in front.
    std::wstring Code() const;

    standin::BarControl& Control(const std::wstring& bar, const std::wstring& caption) const;
    // An item of the code window's menu.
    void Click(const std::wstring& caption) const { Control(L"Code Window", caption).Click(); }
    // The same for an item that opens a dialog, which the user then works and closes.
    void Click(const std::wstring& caption, const std::wstring& title,
               const std::function<void(User&, HWND)>& use) const;
    standin::IdeWindow& ToolWindow(const std::wstring& caption) const;

    standin::Ide& Ide() const { return window->Model(); }

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / L"订单 project";
    std::optional<standin::MainWindow> window;
};

}  // namespace driver
