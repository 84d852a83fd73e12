#include "host/ide_commands.h"

#include <algorithm>

#include "common/messages.h"
#include "common/run_mode.h"
#include "platform/text.h"

namespace vantrel {
namespace {

ide::Window FindImmediateWindow(const ide::Windows& windows) {
    try {
        return windows.Item(L"Immediate");
    } catch (const Error&) {
        // The caption is translated in a Chinese IDE.
        for (const ide::Window& window : windows.All()) {
            if (window.Type() == ide::WindowType::Immediate) return window;
        }
        throw;
    }
}

// The object model cannot edit that window, so we type into it. Anywhere else the same keys would
// delete the user's code, and the IDE can take a window for active that has not got the keyboard.
void DeleteAllText(const SharedState& state, const ide::Window& immediate) {
    const auto isActive = [&] {
        const ide::Window active = state.VBInst.ActiveWindow();
        return active && active.Type() == ide::WindowType::Immediate;
    };
    const bool wasActive = isActive();
    const void* const hadFocus = state.screen.FocusedWindow();
    immediate.SetFocus();
    for (const Keystroke keystroke : {Keystroke::CtrlHome, Keystroke::CtrlShiftEnd, Keystroke::Delete}) {
        if (!isActive() || (!wasActive && state.screen.FocusedWindow() == hadFocus)) return;
        state.screen.SendKeys(keystroke);
    }
}

template <class Savable>
void SaveUnderOwnName(const Savable& savable, const std::wstring& file) {
    if (!file.empty()) savable.SaveAs(file);
}

}  // namespace

void CloseWindows(const SharedState& state, std::initializer_list<ide::WindowType> types,
                  ActiveWindow active) {
    for (const ide::Window& window : state.VBInst.Windows().All()) {
        if (active == ActiveWindow::Keep && window.Is(state.VBInst.ActiveWindow())) continue;
        if (std::ranges::count(types, window.Type()) > 0) window.Close();
    }
}

void ClearImmediateWindow(const SharedState& state) {
    const auto step = [&](const auto& action) {
        try {
            action();
        } catch (const Error& error) {
            state.screen.MsgBox(
                Join({L"错误号: " + std::to_wstring(error.number), L"错误描述: " + error.description,
                      L"模块: Connect", L"过程: mnuClearImm_Click"},
                     kCrLf),
                kOkOnly, kAppTitle);
        }
    };
    ide::Window immediate, previous;
    step([&] { immediate = FindImmediateWindow(state.VBInst.Windows()); });
    if (!immediate) return;
    step([&] { previous = state.VBInst.ActiveWindow(); });
    step([&] {
        if (immediate.Visible()) DeleteAllText(state, immediate);
    });
    if (previous) step([&] { previous.SetFocus(); });
}

void AutoSaveTimerProc(const SharedState& state) {
    if (!state.gAutoSave) return;
    const ide::VBProject project = state.VBInst.ActiveVBProject();
    if (!project || ValueOr(false, [&] { return IsRunMode(state.VBInst); })) return;

    Attempt([&] { SaveUnderOwnName(project, project.FileName()); });
    for (const ide::VBComponent& component : project.VBComponents()) {
        Attempt([&] {
            // SaveAs always names the source file; the IDE writes a form's .frx along with it.
            if (component.IsDirty()) SaveUnderOwnName(component, component.FileNames(1));
        });
    }
}

}  // namespace vantrel
