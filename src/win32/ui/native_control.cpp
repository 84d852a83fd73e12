#include "win32/ui/native_control.h"

#include <windowsx.h>

#include "common/resource_ids.h"
#include "win32/ui/buttons.h"
#include "win32/ui/fields.h"
#include "win32/ui/grid_view.h"
#include "win32/ui/lists.h"
#include "win32/ui/panels.h"

namespace vantrel::win32 {
namespace {

MouseEvent MouseEventOf(const Message& message) {
    const auto held = [&](WPARAM flag, int button) { return message.wParam & flag ? button : 0; };
    return {held(MK_LBUTTON, kLeftButton) | held(MK_RBUTTON, kRightButton) | held(MK_MBUTTON, kMiddleButton),
            {ToTwips(GET_X_LPARAM(message.lParam)), ToTwips(GET_Y_LPARAM(message.lParam))}};
}

template <class View, class... Others>
std::unique_ptr<NativeControl> MakeFirstThatFits(Control& control, FormWindow& form) {
    if (auto* typed = dynamic_cast<typename View::Shows*>(&control))
        return std::make_unique<View>(*typed, form);
    if constexpr (sizeof...(Others) > 0) return MakeFirstThatFits<Others...>(control, form);
    throw Error(kInvalidCall, L"This kind of control has no view.");
}

}  // namespace

std::unique_ptr<NativeControl> MakeNativeControl(Control& control, FormWindow& form) {
    return MakeFirstThatFits<NativeLabel, NativeFrame, NativePictureBox, NativeTabStrip, NativeButton,
                             NativeCheckBox, NativeOptionGroup, NativeTextBox, NativeUpDown, NativeComboBox,
                             NativeListBox, NativeTreeView, NativeListView, GridView>(control, form);
}

void NativeControl::Realize(HWND parent, int id) {
    Create(m_kind.windowClass, WS_CHILD | WS_GROUP | m_kind.style, m_kind.exStyle, parent, id);
    SetWindowFont(Handle(), m_form.fonts.Get(m_control.font), FALSE);
    if (!m_control.tooltip.empty()) m_form.AddTooltip(Handle(), m_control.tooltip);
    ShowPlace();
    OnCreated();
    for (const Change change : {Change::Content, Change::Selection, Change::Text, Change::Availability})
        Update(change);
    m_control.view = this;
}

void NativeControl::Update(Change change) {
    if (!Handle()) return;
    switch (change) {
        case Change::Text:
            return ShowText();
        case Change::Place:
            return ShowPlace();
        case Change::Content:
            return ShowContent();
        case Change::Selection:
            return ShowSelection();
        case Change::Availability:
            EnableWindow(Handle(), m_control.Enabled());
            ShowWindow(Handle(), m_control.Visible() ? SW_SHOWNA : SW_HIDE);
    }
}

void NativeControl::ShowText() {
    // Setting the text that the user has just typed would move the caret.
    if (WindowText(Handle()) != m_control.Text()) SetWindowTextW(Handle(), m_control.Text().c_str());
}

void NativeControl::ShowPlace() {
    const RECT place = PixelRect(m_control.Place());
    MoveWindow(Handle(), place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
}

void NativeControl::FitCaption(HWND window, SIZE decoration) const {
    const RECT client = ClientRect(window);
    const SIZE room{client.right - decoration.cx, client.bottom - decoration.cy};
    SetWindowFont(window, m_form.fonts.Fitting(m_control.font, WindowText(window), room), TRUE);
}

void NativeControl::BringToFront() {
    SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

void NativeControl::BeginDrag() {
    if (GetCapture() != Handle()) SetCapture(Handle());
    m_dragging = true;
    SetCursor(LoadCursorW(ThisModule(), MAKEINTRESOURCEW(resource::kDragCursor)));
}

LRESULT NativeControl::OnMessage(const Message& message) {
    switch (message.id) {
        case WM_SETFOCUS:
            m_form.Model().SetActiveControl(m_control);
            break;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (m_form.PreviewKey(Handle(), static_cast<int>(message.wParam))) return 0;
            break;
        case WM_CAPTURECHANGED:
            m_dragging = false;
            break;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            return OnMouse(message);
    }
    return Window::OnMessage(message);
}

LRESULT NativeControl::OnMouse(const Message& message) {
    const MouseEvent mouse = MouseEventOf(message);
    if (message.id == WM_MOUSEMOVE) {
        if (!m_dragging) Raise(m_control.onMouseMove, mouse);
        // A list box would move its selection along with the pointer.
        return m_dragging ? 0 : Window::OnMessage(message);
    }

    const bool dropped = message.id == WM_LBUTTONUP && m_dragging;
    const bool released =
        message.id == WM_LBUTTONUP || message.id == WM_RBUTTONUP || message.id == WM_MBUTTONUP;
    const LRESULT result = Window::OnMessage(message);
    Raise(released ? m_control.onMouseUp : m_control.onMouseDown, mouse);
    if (dropped) {
        ReleaseCapture();
        const RECT client = ClientRect(Handle());
        const POINT at{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
        if (PtInRect(&client, at)) Raise(m_control.onDragDrop, mouse.at);
    }
    return result;
}

}  // namespace vantrel::win32
