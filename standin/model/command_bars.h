// Menus, context menus and toolbars.
#pragma once

#include "model/scriptable.h"
#include "model/shell.h"

namespace standin {

class Bar;
class Bars;

// The Id of every control that is not one of the IDE's own.
inline constexpr int kCustomId = 1;

// What the IDE's own controls do. The values are their Ids: Office's up to 23, and made up from 1001 on.
enum class BuiltIn {
    None = 0,
    Save = 3,
    Print = 4,
    Copy = 19,
    Cut = 21,
    Paste = 22,
    OpenProject = 23,
    RemoveProject = 1001,
    Exit,
    Undo,
    Delete,
    SelectAll,
    Rename,
    ViewCode,
    ViewObject,
    ViewImmediate,
    Hide,
    Start,
    End,
    ToggleAddIns,
};

class BarControl : public Scriptable {
public:
    BarControl(Bar& parent, bool isPopup, int id);
    void Invalidate() override;

    // As the user would. Does nothing while the control is disabled.
    void Click();

    Bar& parent;
    const int id;
    std::wstring caption, parameter;
    bool beginGroup = false, enabled = true;
    Face face;
    std::shared_ptr<Bar> menu;  // Of a popup.
    EventSignal clicked;
};

class Bar : public Scriptable {
public:
    enum Position { kTop = 1, kFloating = 4, kPopup = 5, kMenuBar = 6 };

    Bar(Bars& bars, std::wstring name, int position);
    void Invalidate() override;

    // Before the control at that position, counted from 1; 0 appends. Any Id but kCustomId names a
    // built-in command, and fails if there is none.
    BarControl& Add(bool isPopup, int id, int before = 0);
    void Remove(BarControl& control);
    // Removes what add-ins have added.
    void Reset();
    // Searches the popups too. Null if there is none.
    BarControl* Find(std::wstring_view caption) const;

    Bars& bars;
    std::wstring name;
    int position;
    bool visible = false, builtIn = false;
    std::vector<std::shared_ptr<BarControl>> controls;
};

class Bars : public Scriptable {
public:
    explicit Bars(Shell& shell);

    // Both fail, for a name that is unknown or that is taken.
    Bar& Named(const std::wstring& name) const;
    Bar& Add(const std::wstring& name, int position = Bar::kFloating);
    void Remove(Bar& bar);

    void ShowRunMode(bool running);
    void Changed();

    Shell& shell;
    std::vector<std::shared_ptr<Bar>> all;
    int revision = 0;
    std::function<void(BuiltIn)> onBuiltIn;

private:
    Bar& AddBuiltIn(const std::wstring& name, int position, std::initializer_list<BuiltIn> commands);
};

}  // namespace standin
