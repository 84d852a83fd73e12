// The kinds of message box that the add-in shows.
#pragma once

#include <string>

#include "platform/services.h"

namespace vantrel {

// Also the title of a message that has none of its own, and the name our settings are stored under.
inline constexpr wchar_t kAppTitle[] = L"VB Coding Vantrel";
inline constexpr wchar_t kMessageTitle[] = L"Coding Vantrel V1.10";

inline void ShowHint(Screen& screen, const std::wstring& text) {
    screen.MsgBox(text, kInformation | kHelpButton, kMessageTitle);
}

inline void ShowFailure(Screen& screen, const std::wstring& text) {
    screen.MsgBox(text, kCritical, kMessageTitle);
}

inline void ShowFailure(Screen& screen, const std::wstring& whatFailed, const Error& why) {
    ShowFailure(screen, whatFailed + L"\r\n" + why.description);
}

// A Yes/No question with No as the default.
inline bool Confirm(Screen& screen, const std::wstring& question) {
    return screen.MsgBox(question, kYesNo | kQuestion | kDefaultButton2, kMessageTitle) == Answer::Yes;
}

// Runs a step; if it fails, shows what could not be done and why.
template <class Step>
bool AttemptOrReport(Screen& screen, const std::wstring& whatFailed, Step&& step) {
    try {
        step();
        return true;
    } catch (const Error& error) {
        ShowFailure(screen, whatFailed, error);
        return false;
    }
}

}  // namespace vantrel
