#include <windows.h>

#include <windowsx.h>

#include <algorithm>

#include "app/panes.h"

namespace standin {
namespace {

using namespace vantrel::win32;

constexpr int kMarginTwips = 150;
constexpr int kIconTwips = 420;  // The size of a timer and the like.

// Empty for what has no place, such as a menu.
RECT BoxOf(const DesignControl& control) {
    int left = kMarginTwips, top = kMarginTwips;
    const auto pixels = [&](int width, int height) {
        return RECT{ToPixels(left), ToPixels(top), ToPixels(left + width), ToPixels(top + height)};
    };
    if (!control.parent)
        return pixels(control.Number(L"ClientWidth").value_or(0),
                      control.Number(L"ClientHeight").value_or(0));
    if (!control.Number(L"Left")) return {};
    for (const DesignControl* outer = &control; outer->parent; outer = outer->parent) {
        left += outer->Number(L"Left").value_or(0);
        top += outer->Number(L"Top").value_or(0);
    }
    return pixels(control.Number(L"Width").value_or(kIconTwips),
                  control.Number(L"Height").value_or(kIconTwips));
}

std::wstring LabelOf(const DesignControl& control) {
    return control.Name() + (control.Index() < 0 ? L"" : L"(" + std::to_wstring(control.Index()) + L")");
}

}  // namespace

DesignerPane::DesignerPane(IdeWindow& model, const PaneHost& host) : Pane(model, host) {
    Create(PlainClass(), WS_CHILD | WS_CLIPCHILDREN, WS_EX_CLIENTEDGE, host.parent);
    m_nameEditor.Create(WC_EDITW, WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, 0, Handle());
    SetWindowFont(m_nameEditor.Handle(), host.font, FALSE);
}

void DesignerPane::Edit(BuiltIn command) {
    Designer& form = Form();
    if (command == BuiltIn::Copy || command == BuiltIn::Cut) form.Copy();
    if (command == BuiltIn::Delete || command == BuiltIn::Cut) form.DeleteSelected();
    if (command == BuiltIn::Paste && !m_model->ide.copiedControls.empty()) form.Paste();
    if (command == BuiltIn::SelectAll) form.selection = form.Form().children;
    if (command == BuiltIn::Rename) BeginRename();
    Refresh();
}

LRESULT DesignerPane::OnMessage(const Message& message) {
    if (!IsOpen()) return Pane::OnMessage(message);
    const bool control = GetKeyState(VK_CONTROL) < 0;
    switch (message.id) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            SetFocus(Handle());
            SelectAt({GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)}, control,
                     message.id == WM_RBUTTONDOWN);
            break;
        case WM_LBUTTONDBLCLK:
            m_model->ide.SetFocus(m_model->ide.WindowOf(*m_model->component, WindowType::Code));
            break;
        case WM_KEYDOWN:
            if (message.wParam == VK_DELETE) Edit(BuiltIn::Delete);
            if (message.wParam == VK_F2) Edit(BuiltIn::Rename);
            if (message.wParam == 'C' && control) Edit(BuiltIn::Copy);
            if (message.wParam == 'X' && control) Edit(BuiltIn::Cut);
            if (message.wParam == 'V' && control) Edit(BuiltIn::Paste);
    }
    return Pane::OnMessage(message);
}

void DesignerPane::Paint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(Handle(), &paint);
    const vantrel::ScopeGuard endPaint([&] { EndPaint(Handle(), &paint); });
    SelectObject(dc, m_host.font);
    SetBkMode(dc, TRANSPARENT);
    const auto drawBox = [&](RECT box, int color, const std::wstring& text) {
        FillRect(dc, &box, GetSysColorBrush(color));
        FrameRect(dc, &box, GetSysColorBrush(COLOR_BTNSHADOW));
        InflateRect(&box, -3, -1);
        SetTextColor(dc, GetSysColor(color == COLOR_HIGHLIGHT ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        DrawTextW(dc, text.c_str(), -1, &box, DT_NOPREFIX | DT_END_ELLIPSIS);
    };
    FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_APPWORKSPACE));
    drawBox(BoxOf(Form().Form()), COLOR_BTNFACE, L"");
    for (const auto& control : Form().Controls()) {
        const bool selected = std::ranges::count(Form().selection, control) > 0;
        const RECT box = BoxOf(*control);
        if (!IsRectEmpty(&box)) drawBox(box, selected ? COLOR_HIGHLIGHT : COLOR_WINDOW, LabelOf(*control));
    }
}

void DesignerPane::SelectAt(POINT point, bool toggle, bool keepSelection) {
    std::shared_ptr<DesignControl> hit;
    for (const auto& control : Form().Controls()) {
        const RECT box = BoxOf(*control);
        if (PtInRect(&box, point)) hit = control;
    }
    auto& selection = Form().selection;
    if (keepSelection && std::ranges::count(selection, hit) > 0) return;
    if (!toggle) selection.clear();
    if (hit && std::erase(selection, hit) == 0) selection.push_back(hit);
    Refresh();
}

void DesignerPane::BeginRename() {
    if (Form().selection.size() != 1) return;
    const auto control = Form().selection.front();
    m_nameEditor.onEnter = [this, control](const std::wstring& name) {
        try {
            Form().Rename(*control, name);
        } catch (const Error& error) {
            MessageBoxW(Handle(), error.description.c_str(), L"Rename", MB_ICONWARNING);
        }
    };
    const RECT box = BoxOf(*control);
    SetWindowPos(m_nameEditor.Handle(), HWND_TOP, box.left, box.top, ToPixels(1800), ToPixels(300),
                 SWP_SHOWWINDOW);
    SetWindowTextW(m_nameEditor.Handle(), control->Name().c_str());
    m_nameEditor.Send(EM_SETSEL, 0, -1);
    SetFocus(m_nameEditor.Handle());
}

LRESULT DesignerPane::NameEditor::OnMessage(const Message& message) {
    if (message.id == WM_KILLFOCUS) ShowWindow(Handle(), SW_HIDE);
    if (message.id != WM_CHAR || (message.wParam != VK_RETURN && message.wParam != VK_ESCAPE)) {
        return Window::OnMessage(message);
    }
    SetFocus(GetParent(Handle()));
    if (message.wParam == VK_RETURN) onEnter(WindowText(Handle()));
    return 0;
}

}  // namespace standin
