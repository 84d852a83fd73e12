// The operating system, as the native tests play it.
#pragma once

#include <list>
#include <map>

#include "platform/form.h"
#include "platform/services.h"
#include "platform/text.h"

namespace vantrel {

struct FakeClock : Clock {
    struct Timer {
        int periodMs;
        std::function<void()> tick;
    };

    DateTime Now() const override { return {2010, 5, 17, 14, 3, 9}; }
    std::uint32_t TickCount() const override { return ticks; }
    Subscription StartTimer(int periodMs, std::function<void()> tick) override {
        return Subscription(
            [this, timer = timers.insert(timers.end(), {periodMs, tick})] { timers.erase(timer); });
    }

    std::uint32_t ticks = 1000;
    std::list<Timer> timers;
};

struct FakeClipboard : Clipboard {
    void SetText(const std::wstring& newText) override { Set(newText, 0); }
    void SetBitmap(int resourceId, const ColorMap&) override { Set(L"", resourceId); }
    ScopeGuard Preserve() override {
        Set(text, bitmap);
        return ScopeGuard([this, text = text, bitmap = bitmap] { Set(text, bitmap); });
    }
    void Set(const std::wstring& newText, int newBitmap) {
        if (locked) {
            ++refusals;
            throw Error(521, L"Can't open clipboard");
        }
        text = newText;
        bitmap = newBitmap;
    }

    std::wstring text;
    int bitmap = 0;
    bool locked = false;
    int refusals = 0;  // The real one waits before each.
};

struct FakeSettings : SettingsStore {
    std::optional<std::wstring> Read(const std::wstring& section, const std::wstring& key) const override {
        const auto found = values.find(section + L"/" + key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    void Write(const std::wstring& section, const std::wstring& key, const std::wstring& value) override {
        values[section + L"/" + key] = value;
    }

    std::map<std::wstring, std::wstring> values;
};

struct FakeFiles : FileSystem {
    std::string Read(const std::wstring& file, size_t) const override {
        if (!contents.contains(file)) throw Error(53, L"File not found");
        return ToUtf8(contents.at(file));
    }
    void WriteAnsi(const std::wstring& file, const std::wstring& text) override {
        if (readOnly) throw Error(70, L"Access is denied.");
        contents[file] = text;
    }
    std::vector<std::wstring> Drives() const override { return {L"A:", L"C:", L"D:"}; }
    FolderContents List(const std::wstring& folder) const override {
        if (!folders.contains(folder)) throw Error(76, L"Path not found");
        return folders.at(folder);
    }

    std::map<std::wstring, std::wstring> contents;
    std::map<std::wstring, FolderContents> folders{
        {L"C:\\", {{L"Code"}, {}}},
        {L"C:\\Code", {{}, {L"b.bas", L"it's 排序.bas"}}},
        {L"D:\\", {{}, {L"d.cls"}}},
    };
    bool readOnly = false;
};

struct FakeEnvironment : Environment {
    std::wstring AddInFolder() const override { return folder; }
    std::optional<std::wstring> LogonName() const override { return logonName; }
    std::wstring LoadResString(int id) const override { return L"#" + std::to_wstring(id); }
    std::optional<double> ParseLocalNumber(const std::wstring& text) const override {
        return ParseNumber(Trim(text));
    }

    std::wstring folder;
    std::optional<std::wstring> logonName = L"Li";
};

struct ShownMessage {
    std::wstring text;
    int style;
    std::wstring title;
    bool operator==(const ShownMessage&) const = default;
};

struct FakeScreen : Screen {
    Size ScreenSize() const override { return {12000, 9000}; }
    Size DialogFrame() const override { return {100, 400}; }
    Color MenuColor() const override { return 0xF0F0F0; }
    MousePointer Pointer() const override { return pointer; }
    void SetPointer(MousePointer newPointer) override { pointer = newPointer; }
    void RunDialog(Form& form) override {
        ++dialogsShown;
        Raise(onDialog, form);
    }
    Answer RunMsgBox(const std::wstring& text, int style, const std::wstring& title) override {
        messages.push_back({text, style, title});
        Raise(onMessage);
        return answer;
    }
    std::wstring ChooseFile(const FileDialog& dialog) override {
        fileDialogTitle = dialog.title;
        return std::exchange(fileToChoose, L"");
    }
    const void* FocusedWindow() const override { return focus; }
    void SendKeys(Keystroke keystroke) override { keystrokes.push_back(keystroke); }

    MousePointer pointer = MousePointer::Default;
    std::function<void(Form&)> onDialog;
    std::function<void()> onMessage;
    int dialogsShown = 0;
    Answer answer = Answer::Yes;
    std::vector<ShownMessage> messages;
    std::wstring fileToChoose, fileDialogTitle;
    const void* focus = nullptr;
    std::vector<Keystroke> keystrokes;
};

}  // namespace vantrel
