#include <windows.h>

#include <commdlg.h>

#include <array>

#include "win32/system/windows_services.h"
#include "win32/ui/form_window.h"

namespace vantrel::win32 {
namespace {

// A dialog disables only its owner, but the IDE can have many top-level windows.
class ModalScope {
public:
    ModalScope() { EnumThreadWindows(GetCurrentThreadId(), Disable, reinterpret_cast<LPARAM>(this)); }
    ModalScope(const ModalScope&) = delete;
    ~ModalScope() {
        for (const HWND window : m_disabled) EnableWindow(window, TRUE);
    }

    const HWND owner = GetActiveWindow();

private:
    static BOOL CALLBACK Disable(HWND window, LPARAM scope) {
        auto& self = *reinterpret_cast<ModalScope*>(scope);
        if (window == self.owner || !IsWindowVisible(window) || !IsWindowEnabled(window)) return TRUE;
        return Attempt([&] {
            self.m_disabled.push_back(window);
            EnableWindow(window, FALSE);
        });
    }

    std::vector<HWND> m_disabled;
};

}  // namespace

Size WindowsScreen::ScreenSize() const {
    return {ToTwips(GetSystemMetrics(SM_CXSCREEN)), ToTwips(GetSystemMetrics(SM_CYSCREEN))};
}

Size WindowsScreen::DialogFrame() const {
    RECT frame{};
    AdjustWindowRectEx(&frame, FormWindow::kDialogStyle, FALSE, FormWindow::kDialogExStyle);
    return {ToTwips(frame.right - frame.left), ToTwips(frame.bottom - frame.top)};
}

Color WindowsScreen::MenuColor() const {
    return GetSysColor(COLOR_MENU);
}

// It stays until the thread next handles messages, which is when the waiting is over.
void WindowsScreen::SetPointer(MousePointer pointer) {
    m_pointer = pointer;
    SetCursor(LoadCursorW(nullptr, pointer == MousePointer::Hourglass ? IDC_WAIT : IDC_ARROW));
}

void WindowsScreen::RunDialog(Form& form) {
    const ModalScope modal;
    FormWindow(form).RunDialog(modal.owner);
}

Answer WindowsScreen::RunMsgBox(const std::wstring& text, int style, const std::wstring& title) {
    const ModalScope modal;
    return static_cast<Answer>(MessageBoxW(modal.owner, text.c_str(), title.c_str(), style));
}

std::wstring WindowsScreen::ChooseFile(const FileDialog& dialog) {
    const ModalScope modal;
    const bool saving = dialog.purpose == FileDialog::Purpose::Save;
    const std::wstring filter = dialog.filterName + L'\0' + dialog.filterPattern + L'\0';
    wchar_t file[MAX_PATH] = L"";

    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = modal.owner;
    request.lpstrTitle = dialog.title.c_str();
    request.lpstrFilter = filter.c_str();
    request.lpstrDefExt = dialog.defaultExtension.c_str();
    request.lpstrInitialDir = dialog.initialFolder.c_str();
    request.lpstrFile = file;
    request.nMaxFile = std::size(file);
    request.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_ENABLESIZING |
                    (saving ? OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST : OFN_FILEMUSTEXIST);
    return (saving ? GetSaveFileNameW(&request) : GetOpenFileNameW(&request)) ? file : L"";
}

const void* WindowsScreen::FocusedWindow() const {
    return GetFocus();
}

// Straight to the window: keys that wait in the input queue go to whatever has the focus by then.
void WindowsScreen::SendKeys(Keystroke keystroke) {
    const HWND target = GetFocus();
    std::array<BYTE, 256> real{}, pretended{};
    if (!target || !GetKeyboardState(real.data())) return;

    constexpr BYTE kDown = 0x80;
    if (keystroke != Keystroke::Delete) pretended[VK_CONTROL] = kDown;
    if (keystroke == Keystroke::CtrlShiftEnd) pretended[VK_SHIFT] = kDown;
    const UINT key = keystroke == Keystroke::CtrlHome ? VK_HOME
                     : keystroke == Keystroke::Delete ? VK_DELETE
                                                      : VK_END;
    const LPARAM details = MAKELPARAM(1, MapVirtualKeyW(key, MAPVK_VK_TO_VSC) | KF_EXTENDED);

    SetKeyboardState(pretended.data());
    SendMessageW(target, WM_KEYDOWN, key, details);
    SendMessageW(target, WM_KEYUP, key, details | MAKELPARAM(0, KF_UP | KF_REPEAT));
    SetKeyboardState(real.data());
}

}  // namespace vantrel::win32
