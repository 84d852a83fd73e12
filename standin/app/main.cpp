// standin-ide.exe [project.vbp] [--click CAPTION | --print]...
//
// --click clicks the toolbar button or menu item with that caption; --print writes the code in front to
// the standard output. They run in their order once the add-ins are loaded.
#include <windows.h>

#include <span>

#include "app/main_window.h"

namespace standin {
namespace {

// Bars are searched in order and the first match wins. The click runs directly, not through a
// posted message, because the options are carried out before the message loop starts.
void Click(const Ide& ide, const std::wstring& caption) {
    for (const auto& bar : ide.bars->all) {
        if (BarControl* control = bar->Find(caption)) return control->Click();
    }
    throw Error(vantrel::kInvalidCall, L"There is no command \"" + caption + L"\".");
}

void PrintCode(const Ide& ide) {
    // With no code window there is nothing to print, and that is not an error.
    const IdeWindow* window = ide.LastActive({WindowType::Code});
    if (!window) return;
    const std::string text =
        vantrel::ToUtf8(L"----- " + window->caption + L"\n" + window->component->module->Text() + L"\n");
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written,
              nullptr);
}

void RunOptions(const Ide& ide, std::span<wchar_t*> options) {
    for (auto option = options.begin(); option != options.end(); ++option) {
        const std::wstring name = *option;
        if (name == L"--print") {
            PrintCode(ide);
        } else if (name == L"--click" && option + 1 != options.end()) {
            // The caption is consumed here, so the loop does not read it as an option. A final
            // --click without a caption ends in the usage error.
            Click(ide, *++option);
        } else {
            throw Error(vantrel::kInvalidCall,
                        L"Usage: standin-ide [project.vbp] [--click CAPTION | --print]...");
        }
    }
}

int Run(std::span<wchar_t*> arguments) {
    // Declared before the window so that it is destroyed after it: the window's destructor still
    // calls add-ins through COM.
    const Apartment apartment;
    MainWindow window;
    window.Try(L"An add-in cannot be loaded.", [&] { window.AddIns().ConnectAll(AddInManager::kStartup); });
    // A project is recognised only as the first argument, and only if it does not start with a
    // dash.
    if (!arguments.empty() && arguments[0][0] != L'-') {
        window.OpenProject(arguments[0]);
        arguments = arguments.subspan(1);
    }
    // An Error skips the remaining options, but the window stays open.
    window.Try(L"The command line cannot be carried out.", [&] { RunOptions(window.Model(), arguments); });

    // GetMessageW returns 0 for WM_QUIT and -1 on failure; both end the loop.
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

}  // namespace
}  // namespace standin

int wmain(int count, wchar_t** arguments) {
    return standin::Run(std::span(arguments, count).subspan(1));
}
