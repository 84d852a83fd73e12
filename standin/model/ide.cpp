/*
 * Holds the state of the whole IDE, which is its project, windows, add-ins, command bars and event
 * signals, and offers it to scripts through interface tables. `windows` owns the windows, while
 * activeWindow and m_activationOrder hold raw pointers to them, so a window has to leave through
 * Remove, which clears all three. The activation order has the latest window first and decides
 * where focus goes after a close. Windows of a component are destroyed when closed; the others are
 * only hidden. Changes are reported to the shell through Changed.
 */
#include "model/ide.h"

#include <algorithm>

namespace standin {
namespace {

const Interface& AddInTable() {
    static const Interface table =
        InterfaceOf<AddIn>().Property(L"ProgId", &AddIn::progId).Property(L"Connect", &AddIn::connected);
    return table;
}

const Interface& WindowTable() {
    using Self = IdeWindow;
    static const Interface table =
        InterfaceOf<Self>()
            .Property(L"Type", [](Self& self) { return static_cast<int>(self.type); })
            .Property(L"Caption", &Self::caption)
            .Property(L"Visible", &Self::visible,
                      [](Self& self, const Value& visible) {
                          // Hiding has to go through Close, which moves the focus on and destroys
                          // the window if it belongs to a component. Showing does not activate it.
                          if (!visible.Flag()) return self.ide.Close(self);
                          self.visible = true;
                          self.ide.shell.Changed();
                      })
            .Method(L"SetFocus", [](Self& self) { self.ide.SetFocus(self); })
            .Method(L"Close", [](Self& self) { self.ide.Close(self); });
    return table;
}

// Only "all projects" and "all forms" are offered, which a null object stands for.
Object SourceForAll(std::uint32_t interfaceId, EventSignal& signal, Arguments filters) {
    // A filter that is no object, or an object that is not null, is refused instead of being
    // ignored, since the source would report more than was asked for.
    for (const Value& filter : filters) {
        if (!std::holds_alternative<Object>(filter.data) || filter.AsObject()) throw InvalidCall();
    }
    return std::make_shared<EventSource>(interfaceId, signal)->Self();
}

const Interface& EventsTable() {
    static const Interface table =
        InterfaceOf<Ide>()
            .Indexed(L"CommandBarEvents", 1,
                     [](Ide&, Arguments in) {
                         auto* control = dynamic_cast<BarControl*>(in[0].AsObject().Target().get());
                         if (!control) throw InvalidCall();
                         // The source is tied to the signal of this one control, so clicks on
                         // other controls do not reach it.
                         return std::make_shared<EventSource>(0x0002E198, control->clicked)->Self();
                     })
            .Indexed(L"VBProjectsEvents", 0,
                     [](Ide& self, Arguments in) { return SourceForAll(0x0002E190, self.projectEvents, in); })
            .Indexed(
                L"VBComponentsEvents", 1,
                [](Ide& self, Arguments in) { return SourceForAll(0x0002E193, self.componentEvents, in); })
            .Indexed(L"VBControlsEvents", 2, [](Ide& self, Arguments in) {
                return SourceForAll(0x0002E122, self.controlEvents, in);
            });
    return table;
}

}  // namespace

AddIn::AddIn(std::wstring progId) : Scriptable(AddInTable()), progId(std::move(progId)) {}

IdeWindow::IdeWindow(Ide& ide, WindowType type, std::wstring caption)
    : Scriptable(WindowTable()), ide(ide), type(type), caption(std::move(caption)) {}

const Interface& Ide::Table() {
    static const Interface windowsTable =
        InterfaceOf<Ide>()
            .Items(&Ide::windows)
            .Method(L"Item", 1, 1,
                    [](Ide& self, Arguments in) { return Lookup(self.windows, in[0], &IdeWindow::caption); })
            .Method(L"CreateToolWindow", 5, 5, std::mem_fn(&Ide::CreateToolWindow));
    static const Interface addInsTable =
        InterfaceOf<Ide>().Items(&Ide::addIns).Method(L"Item", 1, 1, [](Ide& self, Arguments in) {
            return Lookup(self.addIns, in[0], &AddIn::progId);
        });
    static const Interface table =
        InterfaceOf<Ide>()
            .Property(L"ActiveVBProject", [](Ide& self) { return ObjectOf(self.project.get()); })
            .Property(L"SelectedVBComponent", [](Ide& self) { return ObjectOf(self.selectedComponent); })
            .Property(L"ActiveWindow", [](Ide& self) { return ObjectOf(self.activeWindow); })
            .Property(L"ActiveCodePane",
                      [](Ide& self) {
                          // Looks past an active tool or designer window to the code window used
                          // last, so the pane stays available while an add-in's window has the
                          // focus.
                          const IdeWindow* window = self.LastActive({WindowType::Code});
                          return window ? window->component->pane->Self() : Object();
                      })
            .Property(L"DisplayModel", [](Ide& self) { return int{self.isMdi}; })
            .Property(L"CommandBars", [](Ide& self) { return self.bars->Self(); })
            .Property(L"Windows", [](Ide& self) { return self.Facet(windowsTable); })
            .Property(L"Addins", [](Ide& self) { return self.Facet(addInsTable); })
            .Property(L"Events", [](Ide& self) { return self.Facet(EventsTable()); });
    return table;
}

Ide::Ide(Shell& shell) : Scriptable(Table()), shell(shell), bars(std::make_shared<Bars>(shell)) {
    // These two have no component, so Close merely hides them and RemoveProject passes them over.
    // That is what keeps the raw pointers valid.
    projectWindow = &AddWindow(WindowType::Project, L"Project");
    immediateWindow = &AddWindow(WindowType::Immediate, L"Immediate");
}

Project& Ide::OpenProject(const std::wstring& file) {
    // Loaded before the old project is removed: if the constructor throws, the old one stays open.
    // Listeners hear of the removal first and of the new project afterwards.
    auto opened = std::make_shared<Project>(*this, file);
    RemoveProject();
    project = std::move(opened);
    projectEvents.Raise(kItemAdded, std::vector<Value>{project->Self()});
    shell.Changed();
    return *project;
}

void Ide::RemoveProject() {
    // `project` is already null while the handlers below run, and the local pointer keeps the old
    // project alive until they are done.
    const auto removed = std::exchange(project, nullptr);
    if (!removed) return;
    // Iterates over a copy, because Remove erases from `windows`.
    for (const auto& window : std::vector(windows)) {
        if (window->component) Remove(*window);
    }
    selectedComponent = nullptr;
    // Raised before Invalidate, so that handlers receive an object they can still use.
    projectEvents.Raise(kItemRemoved, std::vector<Value>{removed->Self()});
    removed->Invalidate();
    shell.Changed();
}

// Changes the selection without touching the active window. Selecting nothing raises no event, and
// neither does selecting the same component again.
void Ide::Select(Component* component) {
    if (std::exchange(selectedComponent, component) == component) return;
    if (component) componentEvents.Raise(kItemSelected, std::vector<Value>{component->Self()});
    shell.Changed();
}

// Gives a component at most one window of each type, made on first request and not activated here.
// The reference survives growth of `windows`, whose elements are pointers, but not the closing of
// the window.
IdeWindow& Ide::WindowOf(Component& component, WindowType type) {
    for (const auto& window : windows) {
        if (window->component == &component && window->type == type) return *window;
    }
    IdeWindow& window =
        AddWindow(type, component.name + (type == WindowType::Code ? L" (Code)" : L" (Form)"));
    window.component = &component;
    return window;
}

void Ide::Activate(IdeWindow& window) {
    if (std::exchange(activeWindow, &window) == &window) return;
    // Moves the window to the front: with A B C, activating C gives C A B.
    std::erase(m_activationOrder, &window);
    m_activationOrder.insert(m_activationOrder.begin(), &window);
    shell.Changed();
    // Coming back from a tool window to the same component activates nothing.
    if (window.component && std::exchange(selectedComponent, window.component) != window.component) {
        componentEvents.Raise(kItemActivated, std::vector<Value>{window.component->Self()});
    }
}

void Ide::SetFocus(IdeWindow& window) {
    if (!window.visible) throw InvalidCall();
    Activate(window);
    shell.Focus(window);
}

// `wasActive` is saved first because activeWindow is cleared on the way. Remove can free the
// window, so `window` must not be used after it. Closing a window in the background leaves the
// focus where it is.
void Ide::Close(IdeWindow& window) {
    const bool wasActive = activeWindow == &window;
    window.visible = false;
    if (wasActive) activeWindow = nullptr;
    if (window.component) Remove(window);
    // Searched only after Remove, or a closed code window could be found as its own successor. If
    // no code or designer window is left, nothing is active.
    if (IdeWindow* next = wasActive ? LastActive({WindowType::Code, WindowType::Designer}) : nullptr)
        SetFocus(*next);
    shell.Changed();
}

void Ide::Remove(IdeWindow& window) {
    if (activeWindow == &window) activeWindow = nullptr;
    window.Invalidate();
    std::erase(m_activationOrder, &window);
    // This can free the window, so it comes after the steps that still need it.
    std::erase_if(windows, [&](const auto& candidate) { return candidate.get() == &window; });
    shell.Changed();
}

// The activation order decides, not the order of `types`: with Tool, Designer, Code and the types
// Code and Designer, the result is the Designer window. Null if no window has one of the types.
IdeWindow* Ide::LastActive(std::initializer_list<WindowType> types) const {
    const auto found = std::ranges::find_first_of(m_activationOrder, types, {}, &IdeWindow::type);
    return found == m_activationOrder.end() ? nullptr : *found;
}

IdeWindow& Ide::AddWindow(WindowType type, std::wstring caption) {
    windows.push_back(std::make_shared<IdeWindow>(*this, type, std::move(caption)));
    // New windows go to the end, so one that was never activated is found only after those that
    // were.
    m_activationOrder.push_back(windows.back().get());
    shell.Changed();
    return *windows.back();
}

// (add-in, ProgID, caption, position key, document)
Object Ide::CreateToolWindow(Arguments in) {
    // Bound before a window exists, and filled only once Embed has succeeded. The position key
    // must not be empty but is not used any further.
    Object& document = ByRef<Object>(in[4]);
    if (!dynamic_cast<AddIn*>(in[0].AsObject().Target().get()) || in[3].Text().empty()) throw InvalidCall();
    IdeWindow& window = AddWindow(WindowType::Tool, in[2].Text());
    // The window starts hidden and appears when Visible is set.
    window.visible = false;
    window.addIn = in[0].AsObject();
    // Embed needs the finished window, so a failure has to take it out again. Otherwise an empty
    // window would stay in the list.
    try {
        document = shell.Embed(window, in[1].Text());
    } catch (...) {
        Remove(window);
        throw;
    }
    return window.Self();
}

}  // namespace standin
