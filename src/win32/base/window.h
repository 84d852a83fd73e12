// Ties a window to an object: one window procedure for all, which no exception gets past.
#pragma once

#include <windows.h>

#include <string>

namespace vantrel::win32 {

struct Message {
    UINT id;
    WPARAM wParam;
    LPARAM lParam;
};

class Window {
public:
    // A class without behaviour of its own, for windows that draw themselves or only hold others.
    static const wchar_t* PlainClass();
    static void UnregisterPlainClass();

    Window() = default;
    Window(const Window&) = delete;
    virtual ~Window();

    // Null once the window is gone, whoever destroyed it.
    HWND Handle() const { return m_handle; }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(m_handle, message, wParam, lParam);
    }
    LRESULT Send(UINT message, WPARAM wParam, const void* data) const {
        return Send(message, wParam, reinterpret_cast<LPARAM>(data));
    }

    void Create(const wchar_t* windowClass, DWORD style, DWORD exStyle, HWND parent, int id = 0);
    // Listens in on a window that belongs to someone else.
    void Attach(HWND window);

protected:
    // Whatever is not handled goes on to this one, the window's own procedure.
    virtual LRESULT OnMessage(const Message& message);

private:
    static LRESULT CALLBACK Procedure(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    void Detach();

    HWND m_handle = nullptr;
    bool m_owned = false;
};

std::wstring WindowText(HWND window);
RECT ClientRect(HWND window);

// By the screen's DPI.
int ToPixels(int twips);
int ToTwips(int pixels);

}  // namespace vantrel::win32
