#include "win32/base/window.h"

#include <commctrl.h>

#include "win32/base/handles.h"

namespace vantrel::win32 {
namespace {

constexpr wchar_t kPlainClass[] = L"CodeVantrel.Window";
constexpr int kTwipsPerInch = 1440;

int Dpi() {
    static const int dpi = GetDeviceCaps(UniqueMemoryDc(CreateCompatibleDC(nullptr)).get(), LOGPIXELSX);
    return dpi;
}

}  // namespace

const wchar_t* Window::PlainClass() {
    WNDCLASSW plain{};
    if (!GetClassInfoW(ThisModule(), kPlainClass, &plain)) {
        plain.style = CS_DBLCLKS;
        plain.lpfnWndProc = DefWindowProcW;
        plain.hInstance = ThisModule();
        plain.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        plain.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        plain.lpszClassName = kPlainClass;
        RegisterClassW(&plain);
    }
    return kPlainClass;
}

void Window::UnregisterPlainClass() {
    UnregisterClassW(kPlainClass, ThisModule());
}

Window::~Window() {
    const HWND window = m_handle;
    Detach();
    if (window && m_owned) DestroyWindow(window);
}

void Window::Create(const wchar_t* windowClass, DWORD style, DWORD exStyle, HWND parent, int id) {
    const HWND window =
        CreateWindowExW(exStyle, windowClass, L"", style, 0, 0, 0, 0, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ThisModule(), nullptr);
    if (!window) throw SystemError();
    Attach(window);
    m_owned = true;
}

void Window::Attach(HWND window) {
    m_handle = window;
    SetWindowSubclass(window, Procedure, reinterpret_cast<UINT_PTR>(this), 0);
}

void Window::Detach() {
    if (m_handle)
        RemoveWindowSubclass(std::exchange(m_handle, nullptr), Procedure, reinterpret_cast<UINT_PTR>(this));
}

LRESULT Window::OnMessage(const Message& message) {
    return m_handle ? DefSubclassProc(m_handle, message.id, message.wParam, message.lParam) : 0;
}

LRESULT CALLBACK Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                   DWORD_PTR) {
    auto* self = reinterpret_cast<Window*>(id);
    if (message == WM_NCDESTROY) {
        self->Detach();
        return DefSubclassProc(window, message, wParam, lParam);
    }
    return ValueOr(LRESULT{0}, [&] { return self->OnMessage({message, wParam, lParam}); });
}

std::wstring WindowText(HWND window) {
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return text;
}

RECT ClientRect(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client;
}

int ToPixels(int twips) {
    return MulDiv(twips, Dpi(), kTwipsPerInch);
}

int ToTwips(int pixels) {
    return MulDiv(pixels, kTwipsPerInch, Dpi());
}

}  // namespace vantrel::win32
