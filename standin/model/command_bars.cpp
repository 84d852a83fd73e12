#include "model/command_bars.h"

#include <algorithm>
#include <map>

namespace standin {
namespace {

using enum BuiltIn;

constexpr int kButtonType = 1, kPopupType = 10;

const std::map<BuiltIn, const wchar_t*> kCaptions = {
    {OpenProject, L"&Open Project..."},
    {Save, L"Sa&ve"},
    {Print, L"&Print..."},
    {RemoveProject, L"&Remove Project"},
    {Exit, L"E&xit"},
    {Undo, L"&Undo"},
    {Cut, L"Cu&t"},
    {Copy, L"Cop&y"},
    {Paste, L"&Paste"},
    {Delete, L"De&lete"},
    {SelectAll, L"Select &All"},
    {Rename, L"Re&name"},
    {ViewCode, L"View C&ode"},
    {ViewObject, L"View O&bject"},
    {ViewImmediate, L"Immediate &Window"},
    {Hide, L"&Hide"},
    {Start, L"Run"},
    {End, L"Stop"},
    {ToggleAddIns, L"&Load or Unload"},
};

bool IsBuiltIn(const BarControl& control) {
    return control.id != kCustomId || (control.menu && control.menu->builtIn);
}

// (type, Id, parameter, before, temporary)
Object AddControl(Bar& bar, Arguments in) {
    const int type = IsGiven(in, 0) ? in[0].Number() : kButtonType;
    if (type != kButtonType && type != kPopupType) throw InvalidCall();
    if (IsGiven(in, 3) && in[3].Number() < 1) throw OutOfRange();
    BarControl& control = bar.Add(type == kPopupType, IsGiven(in, 1) ? in[1].Number() : kCustomId,
                                  IsGiven(in, 3) ? in[3].Number() : 0);
    if (IsGiven(in, 2)) control.parameter = in[2].Text();
    return control.Self();
}

Object ControlsOf(Bar& bar) {
    static const Interface table = InterfaceOf<Bar>()
                                       .Items(&Bar::controls)
                                       .Indexed(L"Item", 1,
                                                [](Bar& self, Arguments in) {
                                                    return Lookup(self.controls, in[0], &BarControl::caption);
                                                })
                                       .Method(L"Add", 0, 5, AddControl);
    return bar.Facet(table);
}

// Sets a field of a control, which the window then shows.
template <auto field, auto convert>
void Set(BarControl& control, const Value& value) {
    control.*field = std::invoke(convert, value);
    control.parent.bars.Changed();
}

std::wstring TextOf(const Value& value) {
    return value.Text();
}

const Interface& ControlTable() {
    using Self = BarControl;
    static const Interface table =
        InterfaceOf<Self>()
            .Property(L"Id", &Self::id)
            .Property(L"Caption", &Self::caption, Set<&Self::caption, TextOf>)
            .Property(L"Parameter", &Self::parameter, Set<&Self::parameter, TextOf>)
            .Property(L"BeginGroup", &Self::beginGroup, Set<&Self::beginGroup, &Value::Flag>)
            .Property(L"Enabled", &Self::enabled, Set<&Self::enabled, &Value::Flag>)
            .Property(L"Parent", [](Self& self) { return self.parent.Self(); })
            .Property(L"Controls",
                      [](Self& self) {
                          if (!self.menu) throw InvalidCall();
                          return ControlsOf(*self.menu);
                      })
            .Method(L"PasteFace",
                    [](Self& self) {
                        self.face = self.parent.bars.shell.ClipboardFace();
                        self.parent.bars.Changed();
                    })
            .Method(L"Delete", [](Self& self) { self.parent.Remove(self); });
    return table;
}

const Interface& BarTable() {
    static const Interface table =
        InterfaceOf<Bar>()
            .Property(L"Name", &Bar::name)
            .Property(L"Controls", ControlsOf)
            .Property(L"Position", &Bar::position,
                      [](Bar& self, const Value& value) { self.position = value.Number(); })
            .Property(L"Visible", &Bar::visible,
                      [](Bar& self, const Value& value) {
                          self.visible = value.Flag();
                          self.bars.Changed();
                      })
            .Method(L"Reset", &Bar::Reset)
            .Method(L"Delete", [](Bar& self) {
                if (self.builtIn) throw InvalidCall();
                self.bars.Remove(self);
            });
    return table;
}

const Interface& BarsTable() {
    static const Interface table =
        InterfaceOf<Bars>()
            .Items(&Bars::all)
            .Indexed(L"Item", 1, [](Bars& self, Arguments in) { return Lookup(self.all, in[0], &Bar::name); })
            .Property(L"ActiveMenuBar", [](Bars& self) { return self.Named(L"Menu Bar").Self(); })
            .Method(L"Add", 1, 4, [](Bars& self, Arguments in) { return self.Add(in[0].Text()).Self(); });
    return table;
}

}  // namespace

BarControl::BarControl(Bar& parent, bool isPopup, int id)
    : Scriptable(ControlTable()), parent(parent), id(id) {
    if (id != kCustomId) caption = kCaptions.at(BuiltIn{id});
    if (isPopup) menu = std::make_shared<Bar>(parent.bars, L"Custom Popup", Bar::kPopup);
}

void BarControl::Invalidate() {
    Scriptable::Invalidate();
    enabled = false;
    if (menu) menu->Invalidate();
}

void BarControl::Click() {
    if (!enabled) return;
    const Object self = Self();  // A handler may delete the control.
    const Bars& bars = parent.bars;
    bool handled = false, cancelDefault = false;
    clicked.Raise(1, std::vector<Value>{self, &handled, &cancelDefault});
    if (!cancelDefault && bars.onBuiltIn && id != kCustomId) bars.onBuiltIn(BuiltIn{id});
}

Bar::Bar(Bars& bars, std::wstring name, int position)
    : Scriptable(BarTable()), bars(bars), name(std::move(name)), position(position) {}

void Bar::Invalidate() {
    Scriptable::Invalidate();
    for (const auto& control : controls) control->Invalidate();
}

BarControl& Bar::Add(bool isPopup, int id, int before) {
    if (id != kCustomId && !kCaptions.contains(BuiltIn{id})) throw InvalidCall();
    if (before > std::ssize(controls) + 1) throw OutOfRange();
    bars.Changed();
    return **controls.insert(before ? controls.begin() + before - 1 : controls.end(),
                             std::make_shared<BarControl>(*this, isPopup, id));
}

void Bar::Remove(BarControl& control) {
    control.Invalidate();
    controls.erase(std::ranges::find(controls, &control, &std::shared_ptr<BarControl>::get));
    bars.Changed();
}

void Bar::Reset() {
    for (const auto& control : std::vector(controls)) {
        if (!IsBuiltIn(*control)) Remove(*control);
    }
}

BarControl* Bar::Find(std::wstring_view caption) const {
    for (const auto& control : controls) {
        if (BarControl* item = control->menu ? control->menu->Find(caption) : nullptr) return item;
        if (control->caption == caption) return control.get();
    }
    return nullptr;
}

Bars::Bars(Shell& shell) : Scriptable(BarsTable()), shell(shell) {
    Bar& menuBar = AddBuiltIn(L"Menu Bar", Bar::kMenuBar, {});
    const auto addMenu = [&](const std::wstring& name, std::initializer_list<BuiltIn> commands) {
        BarControl& popup = menuBar.Add(true, kCustomId);
        popup.caption = L"&" + name;
        AddBuiltIn(name, Bar::kPopup, commands);
        popup.menu = all.back();
    };
    addMenu(L"File", {OpenProject, Save, Print, RemoveProject, None, Exit});
    addMenu(L"Edit", {Undo, None, Cut, Copy, Paste, Delete, SelectAll});
    addMenu(L"View", {ViewCode, ViewObject, ViewImmediate, None, Hide});
    addMenu(L"Run", {Start, End});
    addMenu(L"Add-Ins", {ToggleAddIns});
    AddBuiltIn(L"Standard", Bar::kTop, {Save, None, Start, End}).visible = true;
    AddBuiltIn(
        L"Code Window", Bar::kPopup,
        {Undo, None, Cut, Copy, Paste, Delete, SelectAll, None, Save, ViewObject, ViewImmediate, None, Hide});
    AddBuiltIn(L"Controls", Bar::kPopup, {Cut, Copy, Paste, None, Delete, Rename, ViewCode});
    AddBuiltIn(L"Forms", Bar::kPopup, {Paste, ViewCode, Hide});
    AddBuiltIn(L"Immediate Window", Bar::kPopup, {Cut, Copy, Paste, None, SelectAll, Hide});
    ShowRunMode(false);
}

Bar& Bars::Named(const std::wstring& name) const {
    return static_cast<Bar&>(*Lookup(all, name, &Bar::name).Target());
}

Bar& Bars::Add(const std::wstring& name, int position) {
    if (vantrel::Attempt([&] { Named(name); })) throw InvalidCall();
    return *all.emplace_back(std::make_shared<Bar>(*this, name, position));
}

void Bars::Remove(Bar& bar) {
    bar.Invalidate();
    std::erase_if(all, [&](const auto& candidate) { return candidate.get() == &bar; });
    Changed();
}

void Bars::ShowRunMode(bool running) {
    for (const auto& bar : all) {
        for (const auto& control : bar->controls) {
            const BuiltIn command{control->id};
            if (command == OpenProject || command == RemoveProject || command == Start)
                control->enabled = !running;
            if (command == End) control->enabled = running;
        }
    }
    Changed();
}

void Bars::Changed() {
    ++revision;
    shell.Changed();
}

// None stands for a separator.
Bar& Bars::AddBuiltIn(const std::wstring& name, int position, std::initializer_list<BuiltIn> commands) {
    Bar& bar = Add(name, position);
    bar.builtIn = true;
    bool beginGroup = false;
    for (const BuiltIn command : commands) {
        if (command != None) bar.Add(false, static_cast<int>(command)).beginGroup = beginGroup;
        beginGroup = command == None;
    }
    return bar;
}

}  // namespace standin
