/*
 * Turns the steps of a test script into real mouse and keyboard input and finds windows of this
 * process by their text or class. Acts runs the script on a second thread, while the calling
 * thread does the action and then handles messages. Input goes out through Send, which ends in
 * Settle: a message posted to m_bridge starts a timer on the window's thread, the timer sets
 * gIdle, and the script's thread polls for it. InIde uses the same bridge for steps that need that
 * thread.
 */
#include "driver/user.h"

#include <atomic>
#include <future>
#include <stdexcept>

#include "platform/scope_guard.h"
#include "platform/text.h"
#include "win32/base/handles.h"

namespace driver {
namespace {

using namespace vantrel::win32;

constexpr UINT kRunStep = WM_APP, kTellWhenIdle = WM_APP + 1;
constexpr DWORD kPatienceMs = 120000;  // An emulated machine can be very slow.

// Cleared by Settle on the script's thread and set by the bridge on the window's thread. The whole
// process shares one flag, so only one User may settle at a time.
std::atomic<bool> gIdle;

BOOL CALLBACK CollectIfVisible(HWND window, LPARAM windows) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (IsWindowVisible(window) && process == GetCurrentProcessId()) {
        reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    }
    return TRUE;
}

std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> windows;
    EnumWindows(CollectIfVisible, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

INPUT Mouse(DWORD flags) {
    INPUT input{INPUT_MOUSE, {}};
    input.mi.dwFlags = flags;
    return input;
}

INPUT Key(WORD key, WORD character, DWORD flags) {
    INPUT input{INPUT_KEYBOARD, {}};
    input.ki = {key, character, flags, 0, 0};
    return input;
}

}  // namespace

HWND FindTopLevel(const std::wstring& title) {
    for (const HWND window : TopLevelWindows()) {
        if (WindowText(window) == title) return window;
    }
    return nullptr;
}

std::vector<HWND> Descendants(HWND parent) {
    std::vector<HWND> windows;
    EnumChildWindows(parent, CollectIfVisible, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// The count goes down only on a match, because n-- is tested last. With n = 2 the first two
// matches bring it to 0 and the third is returned. A window whose text and class both match counts
// once.
HWND Child(HWND parent, const std::wstring& textOrClass, int n) {
    for (const HWND window : Descendants(parent)) {
        if ((WindowText(window) == textOrClass || ClassOf(window) == textOrClass) && n-- == 0) return window;
    }
    throw std::runtime_error("There is no control " + vantrel::ToUtf8(textOrClass));
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64];
    // The returned length bounds the text, so a failed call, such as one for a null window, gives
    // an empty string.
    return std::wstring(name, GetClassNameW(window, name, std::size(name)));
}

void User::Acts(const std::function<void(User&)>& script, const std::function<void()>& action) {
    User user;
    // A message-only window of the calling thread. Its messages are handled there by whichever
    // loop is running, a dialog's own loop included.
    user.m_bridge.Create(Window::PlainClass(), 0, 0, HWND_MESSAGE);
    std::atomic<bool> actionEnded = false;
    auto done = std::async(std::launch::async, [&] {
        // Whatever becomes of the script, no dialog may keep the action from ending.
        const vantrel::ScopeGuard closeDialogs([&] {
            // EndMenu and GetActiveWindow concern the thread that calls them, so these steps go
            // through InIde. They are repeated every 50 ms because closing one dialog may let the
            // action open another.
            for (user.Settle(); !actionEnded; Sleep(50)) {
                user.InIde([] {
                    EndMenu();
                    if (ClassOf(GetActiveWindow()) == L"#32770") EndDialog(GetActiveWindow(), IDCANCEL);
                });
            }
        });
        user.Settle();
        script(user);
    });
    if (action) action();
    actionEnded = true;
    while (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        // The script needs this thread to answer the bridge, so messages are handled until it
        // ends. The 5 ms limit lets that end be noticed even when no message comes.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
            actionEnded = false;  // The message may be a click that opens a dialog.
            TranslateMessage(&message);
            DispatchMessageW(&message);
            actionEnded = true;
        }
    }
    // Whatever the script threw is thrown again here, on the caller's thread.
    done.get();
}

HWND User::WaitFor(const std::wstring& title) {
    HWND window = nullptr;
    WaitUntil([&] { return (window = FindTopLevel(title)) != nullptr; });
    Settle();
    return window;
}

void User::WaitUntil(const std::function<bool()>& condition) {
    for (const DWORD start = GetTickCount(); !condition(); Sleep(2)) {
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it
        // gives 32 ms.
        if (GetTickCount() - start > kPatienceMs)
            throw std::runtime_error("What was waited for did not happen.");
    }
}

void User::InIde(const std::function<void()>& step) {
    // Passing the address of step is enough, since the answer comes only after the bridge has run
    // it. The bridge answers TRUE, so zero is taken for a failure.
    if (!m_bridge.Send(kRunStep, 0, &step)) throw std::runtime_error("A step failed in the IDE's thread.");
}

void User::Click(HWND window) {
    const RECT client = ClientRect(window);
    Click(window, {client.right / 2, client.bottom / 2});
}

void User::Click(HWND window, POINT at, int times) {
    MoveTo(window, at);
    // The clicks go out as one batch, with no settling in between, so that two of them can count
    // as a double click.
    std::vector<INPUT> input;
    while (times-- > 0) input.insert(input.end(), {Mouse(MOUSEEVENTF_LEFTDOWN), Mouse(MOUSEEVENTF_LEFTUP)});
    Send(input);
}

void User::RightClick(HWND window, POINT at) {
    MoveTo(window, at);
    Send({Mouse(MOUSEEVENTF_RIGHTDOWN), Mouse(MOUSEEVENTF_RIGHTUP)});
}

void User::Drag(HWND window, POINT from, POINT to) {
    MoveTo(window, from);
    Send({Mouse(MOUSEEVENTF_LEFTDOWN)});
    // A short step of its own passes the usual drag threshold of 4 pixels near the start, before
    // the jump to the target.
    MoveTo(window, {from.x + 6, from.y});
    MoveTo(window, to);
    Send({Mouse(MOUSEEVENTF_LEFTUP)});
}

void User::Type(const std::wstring& text) {
    std::vector<INPUT> input;
    for (const wchar_t c : text) {
        input.insert(input.end(),
                     {Key(0, c, KEYEVENTF_UNICODE), Key(0, c, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP)});
    }
    Send(input);
}

void User::Press(const std::vector<WORD>& keys) {
    std::vector<INPUT> input;
    for (const WORD key : keys) input.push_back(Key(key, 0, 0));
    // Keys go up in reverse order: with Ctrl and C, C is released while Ctrl is still down.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) input.push_back(Key(*key, 0, KEYEVENTF_KEYUP));
    Send(input);
}

void User::Settle() {
    // This must come before the post, or a quick answer could be wiped out and the wait would run
    // into its time limit.
    gIdle = false;
    PostMessageW(m_bridge.Handle(), kTellWhenIdle, 0, 0);
    WaitUntil([] { return gIdle.load(); });
}

void User::Send(std::vector<INPUT> input) {
    SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT));
    Settle();
}

void User::MoveTo(HWND window, POINT at) {
    ClientToScreen(window, &at);
    INPUT move = Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
    // Absolute positions divide the screen into 0x10000 steps, and the odd numerator aims at the
    // middle of a pixel. On a screen 1024 wide, x = 100 gives 201 * 32768 / 1024 = 6432, which is
    // pixel 100.5.
    move.mi.dx = MulDiv(2 * at.x + 1, 0x8000, GetSystemMetrics(SM_CXSCREEN));
    move.mi.dy = MulDiv(2 * at.y + 1, 0x8000, GetSystemMetrics(SM_CYSCREEN));
    Send({move});
}

// A timer message is only made when the queue holds no input and no window waits to be painted.
LRESULT User::Bridge::OnMessage(const Message& message) {
    switch (message.id) {
        case kRunStep:
            (*reinterpret_cast<const std::function<void()>*>(message.lParam))();
            return TRUE;
        case kTellWhenIdle:
            return SetTimer(Handle(), 1, USER_TIMER_MINIMUM, nullptr);
        case WM_TIMER:
            // A timer repeats until it is killed, and one tick answers one Settle.
            KillTimer(Handle(), 1);
            gIdle = true;
            return 0;
    }
    return Window::OnMessage(message);
}

}  // namespace driver
