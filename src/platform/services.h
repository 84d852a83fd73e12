// What the add-in needs from the operating system.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/scope_guard.h"

namespace vantrel {

class Form;

struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
    // Milliseconds; wraps around every 49 days.
    virtual std::uint32_t TickCount() const = 0;
    // The timer ticks from the thread's message loop, so also while a dialog is open.
    virtual Subscription StartTimer(int periodMs, std::function<void()> tick) = 0;
};

struct ColorMap {
    Color from = 0, to = 0;
};

// While another program holds the clipboard, each operation waits a little and then fails.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(const std::wstring& text) = 0;
    // A picture that is still there from the last call is left alone, so that the programs which watch the
    // clipboard are not called back to it.
    virtual void SetBitmap(int resourceId, const ColorMap& colors) = 0;
    // The guard puts back what the clipboard holds now.
    virtual ScopeGuard Preserve() = 0;
};

// The add-in's per-user settings.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<std::wstring> Read(const std::wstring& section, const std::wstring& key) const = 0;
    virtual void Write(const std::wstring& section, const std::wstring& key, const std::wstring& value) = 0;
};

struct FolderContents {
    std::vector<std::wstring> folders, files;  // Bare names, in any order.
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual std::string Read(const std::wstring& file, size_t maxBytes) const = 0;
    // Writes in the ANSI code page. If that fails, an existing file stays as it was.
    virtual void WriteAnsi(const std::wstring& file, const std::wstring& text) = 0;
    // Each as "C:".
    virtual std::vector<std::wstring> Drives() const = 0;
    virtual FolderContents List(const std::wstring& folder) const = 0;
};

class Environment {
public:
    virtual ~Environment() = default;
    // Without a trailing separator.
    virtual std::wstring AddInFolder() const = 0;
    virtual std::optional<std::wstring> LogonName() const = 0;
    virtual std::wstring LoadResString(int id) const = 0;
    // A number as the user's locale writes it.
    virtual std::optional<double> ParseLocalNumber(const std::wstring& text) const = 0;
};

// Message box styles and answers, which Visual Basic and Windows number alike.
enum MsgBoxStyle {
    kOkOnly = 0,
    kYesNo = 4,
    kCritical = 16,
    kQuestion = 32,
    kInformation = 64,
    kDefaultButton2 = 256,
    kHelpButton = 16384,
};
enum class Answer { Ok = 1, Yes = 6, No = 7 };

enum class MousePointer { Default = 0, Hourglass = 11 };
enum class Keystroke { CtrlHome, CtrlShiftEnd, Delete };

struct FileDialog {
    enum class Purpose { Open, Save };  // Saving asks before it replaces a file.
    Purpose purpose;
    std::wstring title, filterName, filterPattern, defaultExtension, initialFolder;
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual Size ScreenSize() const = 0;
    // What border and title bar add to a dialog's inner area.
    virtual Size DialogFrame() const = 0;
    virtual Color MenuColor() const = 0;
    virtual MousePointer Pointer() const = 0;
    virtual void SetPointer(MousePointer pointer) = 0;

    // These three are modal to the IDE.
    void ShowModal(Form& form) {
        const int before = m_abandonments;
        RunDialog(form);
        FailIfAbandonedSince(before);
    }
    Answer MsgBox(const std::wstring& text, int style, const std::wstring& title) {
        const int before = m_abandonments;
        const Answer answer = RunMsgBox(text, style, title);
        FailIfAbandonedSince(before);
        return answer;
    }
    // The full path, or an empty text if the user cancels.
    virtual std::wstring ChooseFile(const FileDialog& dialog) = 0;
    // Makes the ShowModal and MsgBox calls that are waiting now fail when the user has answered, which ends
    // the commands that made them.
    void AbandonWaitingCommands() { ++m_abandonments; }

    // Stands for the window with the keyboard focus; good only for comparing.
    virtual const void* FocusedWindow() const = 0;
    // Returns when the window with the focus has handled the keystroke.
    virtual void SendKeys(Keystroke keystroke) = 0;

private:
    virtual void RunDialog(Form& form) = 0;
    virtual Answer RunMsgBox(const std::wstring& text, int style, const std::wstring& title) = 0;

    void FailIfAbandonedSince(int abandonments) const {
        if (m_abandonments != abandonments) throw Error(kObjectNotSet, L"The add-in has been disconnected.");
    }

    int m_abandonments = 0;
};

struct Services {
    Clock& clock;
    Clipboard& clipboard;
    SettingsStore& settings;
    FileSystem& files;
    Environment& environment;
    Screen& screen;
};

}  // namespace vantrel
