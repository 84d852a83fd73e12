// A person at mouse and keyboard. The input is real: it goes through the system's queue while the
// IDE's thread is in whatever message loop it is in. Whatever cannot be done throws.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "win32/base/window.h"

namespace driver {

// The visible top-level window of this process with that title, if there is one.
HWND FindTopLevel(const std::wstring& title);
// The visible windows inside another, at any depth, in their tab order.
std::vector<HWND> Descendants(HWND parent);
// The n-th of them that has this text or this class.
HWND Child(HWND parent, const std::wstring& textOrClass, int n = 0);
std::wstring ClassOf(HWND window);

class User {
public:
    // Runs the script on a thread of its own while this thread does `action` and then handles messages.
    static void Acts(const std::function<void(User&)>& script, const std::function<void()>& action = nullptr);

    HWND WaitFor(const std::wstring& title);
    void WaitUntil(const std::function<bool()>& condition);
    // Runs a step on the IDE's thread.
    void InIde(const std::function<void()>& step);

    // Points are in pixels within the window; without one, its middle is meant.
    void Click(HWND window);
    void Click(HWND window, POINT at, int times = 1);
    void RightClick(HWND window, POINT at);
    void Drag(HWND window, POINT from, POINT to);
    void Type(const std::wstring& text);
    // Holds the keys down one after the other, then lets go.
    void Press(const std::vector<WORD>& keys);

private:
    class Bridge : public vantrel::win32::Window {
        LRESULT OnMessage(const vantrel::win32::Message& message) override;
    };

    // Returns when the IDE's thread has nothing left to do.
    void Settle();
    void Send(std::vector<INPUT> input);
    void MoveTo(HWND window, POINT at);

    Bridge m_bridge;
};

}  // namespace driver
