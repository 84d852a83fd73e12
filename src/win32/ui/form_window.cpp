#include "win32/ui/form_window.h"

#include <commctrl.h>

#include "win32/ui/native_control.h"

namespace vantrel::win32 {
namespace {

constexpr int kFirstControlId = 100;  // Above IDOK and IDCANCEL.

int ShiftState() {
    const auto held = [](int key, int bit) { return GetKeyState(key) < 0 ? bit : 0; };
    return held(VK_SHIFT, kShiftKey) | held(VK_CONTROL, kCtrlKey) | held(VK_MENU, kAltKey);
}

HWND GetTopLevelWindow(HWND window) {
    while (const HWND parent = GetParent(window)) window = parent;
    return window;
}

}  // namespace

FormWindow::FormWindow(Form& form) : m_form(form) {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    form.view = this;
    UpdateSkin();
}

FormWindow::~FormWindow() {
    m_form.view = nullptr;
    // Destroying a window makes it send notifications, which must find no half-destroyed control.
    std::exchange(m_controls, {}).clear();
}

void FormWindow::RunDialog(HWND owner) {
    struct alignas(DWORD) {
        DLGTEMPLATE dialog{kDialogStyle, kDialogExStyle, 0, 0, 0, 0, 0};
        WORD menu = 0, windowClass = 0, title = 0;
    } empty;
    m_isDialog = true;
    if (DialogBoxIndirectParamW(ThisModule(), &empty.dialog, owner, DialogProcedure,
                                reinterpret_cast<LPARAM>(this)) != IDOK) {
        throw SystemError(ERROR_INVALID_WINDOW_HANDLE);
    }
}

INT_PTR CALLBACK FormWindow::DialogProcedure(HWND dialog, UINT message, WPARAM, LPARAM self) {
    if (message == WM_INITDIALOG &&
        !Attempt([&] { reinterpret_cast<FormWindow*>(self)->InitDialog(dialog); })) {
        EndDialog(dialog, IDABORT);
    }
    return FALSE;
}

void FormWindow::InitDialog(HWND dialog) {
    Attach(dialog);
    SetWindowTextW(dialog, m_form.caption.c_str());
    RECT frame = PixelRect({0, 0, m_form.InnerSize().width, m_form.InnerSize().height});
    AdjustWindowRectEx(&frame, kDialogStyle, FALSE, kDialogExStyle);
    MoveWindow(dialog, ToPixels(m_form.position.x), ToPixels(m_form.position.y), frame.right - frame.left,
               frame.bottom - frame.top, FALSE);
    AddControls(m_form, dialog);

    for (const auto& control : m_controls) {
        if (&control->Model() == m_form.defaultButton) Send(DM_SETDEFID, GetDlgCtrlID(control->Handle()));
    }
    if (Control* active = m_form.ActiveControl()) {
        active->SetFocus();
    } else {
        Focus(GetNextDlgTabItem(dialog, nullptr, FALSE));
    }
}

void FormWindow::Embed(HWND parent) {
    Create(PlainClass(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, parent);
    AddControls(m_form, Handle());
}

void FormWindow::AddControls(const Container& container, HWND parent) {
    for (Control* control : container.Controls()) {
        const int id = kFirstControlId + static_cast<int>(m_controls.size());
        m_controls.emplace_back(MakeNativeControl(*control, *this))->Realize(parent, id);
    }
}

void FormWindow::AddTooltip(HWND window, const std::wstring& text, const RECT* area) {
    if (!m_tooltips.Handle())
        m_tooltips.Create(TOOLTIPS_CLASSW, WS_POPUP | TTS_ALWAYSTIP, WS_EX_TOPMOST, Handle());
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;  // The IDE may be using the common controls of version 5.
    tool.uFlags = TTF_SUBCLASS | (area ? 0 : TTF_IDISHWND);
    tool.hwnd = window;
    tool.uId = area ? m_tooltips.Send(TTM_GETTOOLCOUNT) : reinterpret_cast<UINT_PTR>(window);
    if (area) tool.rect = *area;
    tool.lpszText = const_cast<wchar_t*>(text.c_str());
    m_tooltips.Send(TTM_ADDTOOLW, 0, &tool);
}

void FormWindow::Focus(HWND control) const {
    // In a dialog this also moves the default button's border.
    if (m_isDialog) Send(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    SetFocus(control);
}

bool FormWindow::PreviewKey(HWND control, int keyCode) {
    const int shift = ShiftState();
    Raise(m_form.onKeyDown, keyCode, shift);
    if (keyCode == 0) {
        MSG character;  // What the key has already been translated to.
        PeekMessageW(&character, control, WM_SYSCHAR, WM_SYSCHAR, PM_REMOVE);
        return true;
    }
    // The IDE's message loop does not do for an embedded form what a dialog's loop does.
    if (m_isDialog || (shift & ~kShiftKey)) return false;
    if (keyCode == VK_TAB) Focus(GetNextDlgTabItem(Handle(), control, shift == kShiftKey));
    if (keyCode == VK_RETURN) PressEnter();
    return keyCode == VK_TAB || keyCode == VK_RETURN;
}

LRESULT FormWindow::OnMessage(const Message& message) {
    const auto dc = reinterpret_cast<HDC>(message.wParam);
    switch (message.id) {
        case WM_COMMAND:
            OnCommand(LOWORD(message.wParam), HIWORD(message.wParam));
            return 0;
        case WM_NOTIFY: {
            auto& header = *reinterpret_cast<NMHDR*>(message.lParam);
            NativeControl* control = ControlWithId(header.idFrom);
            return control && control->Handle() == header.hwndFrom ? control->OnNotify(header) : 0;
        }
        case WM_NOTIFYFORMAT:
            return NFR_UNICODE;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            return ControlColors(dc, true);
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC:
            return ControlColors(dc, false);
        case WM_ERASEBKGND:
            Fill(dc, ClientRect(Handle()), Colors().window);
            return TRUE;
        case WM_SIZE:
            if (!m_isDialog)
                m_form.Resize({ToTwips(LOWORD(message.lParam)), ToTwips(HIWORD(message.lParam))});
            break;
        case WM_SETFOCUS:
            if (!m_isDialog) Focus(GetNextDlgTabItem(Handle(), nullptr, FALSE));
            break;
        case WM_CLOSE:
            m_form.Unload();
            return 0;
    }
    return Window::OnMessage(message);
}

void FormWindow::OnCommand(int id, int code) {
    if (id == IDOK) PressEnter();
    if (id == IDCANCEL && m_form.cancelButton) m_form.cancelButton->Click();
    if (NativeControl* control = ControlWithId(id)) control->OnCommand(code);
}

void FormWindow::PressEnter() const {
    const auto* focused = dynamic_cast<Button*>(m_form.ActiveControl());
    if (const Button* button = focused ? focused : m_form.defaultButton) button->Click();
}

LRESULT FormWindow::ControlColors(HDC dc, bool isField) const {
    const Palette colors = Colors();
    SetTextColor(dc, isField ? colors.fieldText : colors.text);
    SetBkColor(dc, isField ? colors.field : colors.window);
    return reinterpret_cast<LRESULT>(isField ? m_fieldBrush.get() : m_windowBrush.get());
}

NativeControl* FormWindow::ControlWithId(INT_PTR id) const {
    const INT_PTR index = id - kFirstControlId;
    return index >= 0 && index < std::ssize(m_controls) ? m_controls[index].get() : nullptr;
}

void FormWindow::UpdateSkin() {
    m_windowBrush.reset(CreateSolidBrush(Colors().window));
    m_fieldBrush.reset(CreateSolidBrush(Colors().field));
    if (Handle()) RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void FormWindow::Close() {
    if (m_isDialog) EndDialog(Handle(), IDOK);
}

void FormWindow::PostAltKeyToTopLevel(int keyCode) {
    constexpr LPARAM kAltIsHeld = 0x20000000;
    const HWND ide = GetTopLevelWindow(Handle());
    PostMessageW(ide, WM_SYSKEYDOWN, keyCode, kAltIsHeld);
    SetFocus(ide);
}

}  // namespace vantrel::win32
