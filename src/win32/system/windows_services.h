// The operating system's services, on Windows.
#pragma once

#include "platform/services.h"

namespace vantrel::win32 {

class WindowsClock : public Clock {
    DateTime Now() const override;
    std::uint32_t TickCount() const override;
    Subscription StartTimer(int periodMs, std::function<void()> tick) override;
};

class WindowsClipboard : public Clipboard {
    void SetText(const std::wstring& text) override;
    void SetBitmap(int resourceId, const ColorMap& colors) override;
    ScopeGuard Preserve() override;

    // The picture that we put there last, and the clipboard's sequence number after that.
    std::pair<int, unsigned long> m_lastBitmap;
};

// Where Visual Basic programs keep their settings.
class RegistrySettings : public SettingsStore {
    std::optional<std::wstring> Read(const std::wstring& section, const std::wstring& key) const override;
    void Write(const std::wstring& section, const std::wstring& key, const std::wstring& value) override;
};

class WindowsFileSystem : public FileSystem {
    std::string Read(const std::wstring& file, size_t maxBytes) const override;
    void WriteAnsi(const std::wstring& file, const std::wstring& text) override;
    std::vector<std::wstring> Drives() const override;
    FolderContents List(const std::wstring& folder) const override;
};

class WindowsEnvironment : public Environment {
    std::wstring AddInFolder() const override;
    std::optional<std::wstring> LogonName() const override;
    std::wstring LoadResString(int id) const override;
    std::optional<double> ParseLocalNumber(const std::wstring& text) const override;
};

class WindowsScreen : public Screen {
    Size ScreenSize() const override;
    Size DialogFrame() const override;
    Color MenuColor() const override;
    MousePointer Pointer() const override { return m_pointer; }
    void SetPointer(MousePointer pointer) override;
    void RunDialog(Form& form) override;
    Answer RunMsgBox(const std::wstring& text, int style, const std::wstring& title) override;
    std::wstring ChooseFile(const FileDialog& dialog) override;
    const void* FocusedWindow() const override;
    void SendKeys(Keystroke keystroke) override;

    MousePointer m_pointer = MousePointer::Default;
};

struct WindowsServices {
    WindowsClock clock;
    WindowsClipboard clipboard;
    RegistrySettings settings;
    WindowsFileSystem files;
    WindowsEnvironment environment;
    WindowsScreen screen;

    Services All() { return {clock, clipboard, settings, files, environment, screen}; }
};

}  // namespace vantrel::win32
