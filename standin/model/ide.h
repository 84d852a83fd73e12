// The stand-in IDE without its windows: the VBE object that an add-in is given.
#pragma once

#include "model/command_bars.h"
#include "model/project.h"

namespace standin {

enum ItemEvent { kItemAdded = 1, kItemRemoved, kItemRenamed, kItemSelected, kItemActivated };
enum class WindowType { Code = 0, Designer = 1, Immediate = 5, Project = 6, Tool = 15 };

class AddIn : public Scriptable {
public:
    explicit AddIn(std::wstring progId);

    const std::wstring progId;
    bool connected = false;
};

class IdeWindow : public Scriptable {
public:
    IdeWindow(Ide& ide, WindowType type, std::wstring caption);

    Ide& ide;
    const WindowType type;
    std::wstring caption;
    bool visible = true;
    Component* component = nullptr;  // Of a code window or a designer.
    Object addIn;                    // Of a tool window.
};

class Ide : public Scriptable {
public:
    explicit Ide(Shell& shell);

    // Takes the place of the open project, unless it fails.
    Project& OpenProject(const std::wstring& file);
    void RemoveProject();
    // In the Project window.
    void Select(Component* component);

    // Opens the window if it is not open.
    IdeWindow& WindowOf(Component& component, WindowType type);
    // The window has got the focus.
    void Activate(IdeWindow& window);
    void SetFocus(IdeWindow& window);
    // Code windows and designers go; the others are only hidden.
    void Close(IdeWindow& window);
    void Remove(IdeWindow& window);
    // The one that was in front last; null if none is open.
    IdeWindow* LastActive(std::initializer_list<WindowType> types) const;

    Shell& shell;
    const std::shared_ptr<Bars> bars;
    std::shared_ptr<Project> project;
    Component* selectedComponent = nullptr;
    std::vector<std::shared_ptr<IdeWindow>> windows;
    IdeWindow* immediateWindow = nullptr;
    IdeWindow* projectWindow = nullptr;
    IdeWindow* activeWindow = nullptr;
    std::vector<std::shared_ptr<AddIn>> addIns;
    std::vector<ControlText> copiedControls;
    bool isMdi = true;
    EventSignal projectEvents, componentEvents, controlEvents;

private:
    static const Interface& Table();
    IdeWindow& AddWindow(WindowType type, std::wstring caption);
    Object CreateToolWindow(Arguments in);

    std::vector<IdeWindow*> m_activationOrder;
};

}  // namespace standin
