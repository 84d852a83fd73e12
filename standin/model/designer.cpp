/*
 * Edits the controls of one form as a tree whose root is the form itself. Most operations flatten
 * that tree into a list, pick controls by name or tab order, and write the changes back through
 * DesignControl. Paste, deletion and a new TabIndex share one scheme: take the tab order as a
 * list, change the list, and let Renumber store the positions. Copied controls are held as text in
 * the Ide, so they outlive their originals and can be pasted into another form. Changes mark the
 * component dirty, and those that add, remove or rename controls also raise events on the Ide.
 */
#include "model/designer.h"

#include <algorithm>

#include "model/ide.h"

namespace standin {
namespace {

using vantrel::EqualsNoCase;
using vantrel::Split;
using List = DesignControl::List;

// The flags decide which shared events ParametersOf accepts in addition to the listed ones. The
// table below spells them out only where one is false.
struct StandardControl {
    std::wstring_view className, defaultName, events;
    bool takesFocus = true, takesMouse = true;
};

constexpr StandardControl kStandardControls[] = {
    {L"CommandButton", L"Command", L"Click"},
    {L"TextBox", L"Text", L"Change Click DblClick"},
    {L"CheckBox", L"Check", L"Click"},
    {L"OptionButton", L"Option", L"Click DblClick"},
    {L"ComboBox", L"Combo", L"Change Click DblClick DropDown Scroll", true, false},
    {L"ListBox", L"List", L"Click DblClick Scroll"},
    {L"PictureBox", L"Picture", L"Change Click DblClick Paint Resize"},
    {L"HScrollBar", L"HScroll", L"Change Scroll", true, false},
    {L"VScrollBar", L"VScroll", L"Change Scroll", true, false},
    {L"DriveListBox", L"Drive", L"Change Scroll", true, false},
    {L"DirListBox", L"Dir", L"Change Click Scroll"},
    {L"FileListBox", L"File", L"Click DblClick PathChange PatternChange Scroll"},
    {L"Label", L"Label", L"Change Click DblClick", false},
    {L"Frame", L"Frame", L"Click DblClick", false},
    {L"Image", L"Image", L"Click DblClick", false},
    {L"Timer", L"Timer", L"Timer", false, false},
    {L"Menu", L"Menu", L"Click", false, false},
};

constexpr std::pair<std::wstring_view, std::wstring_view> kFocusEvents[] = {
    {L"GotFocus", L""},
    {L"LostFocus", L""},
    {L"KeyDown", L"KeyCode As Integer, Shift As Integer"},
    {L"KeyUp", L"KeyCode As Integer, Shift As Integer"},
    {L"KeyPress", L"KeyAscii As Integer"},
    {L"Validate", L"Cancel As Boolean"},
};

// An unknown class gets its own name as the stem for new names, Click as its event, and both flags
// true. The result then holds views into className, so that string must outlive it.
StandardControl Describe(const std::wstring& className) {
    const auto* found = std::ranges::find(kStandardControls, className, &StandardControl::className);
    return found == std::end(kStandardControls) ? StandardControl{className, className, L"Click"} : *found;
}

// An empty result means a known event without parameters, and nullopt an unknown one. For a
// ComboBox, Click gives the empty text, KeyPress gives `KeyAscii As Integer`, and MouseDown gives
// nullopt because takesMouse is false. The returned views point to literals, so they stay valid
// after the control description is gone.
std::optional<std::wstring_view> ParametersOf(const StandardControl& control, std::wstring_view event) {
    const auto isAmong = [&](std::wstring_view events) {
        return std::ranges::any_of(Split(events, L" "), [&](auto name) { return EqualsNoCase(name, event); });
    };
    if (isAmong(control.events)) return L"";
    if (control.takesMouse && isAmong(L"MouseDown MouseMove MouseUp")) {
        return L"Button As Integer, Shift As Integer, X As Single, Y As Single";
    }
    for (const auto& [name, parameters] : kFocusEvents) {
        if (control.takesFocus && isAmong(name)) return parameters;
    }
    return std::nullopt;
}

void Collect(const List& controls, List& all) {
    for (const auto& control : controls) {
        all.push_back(control);
        Collect(control->children, all);
    }
}

List WithContents(const List& controls) {
    List all;
    Collect(controls, all);
    return all;
}

void AppendBlock(const ControlText& block, std::vector<std::wstring>& lines) {
    lines.push_back(block.beginLine);
    lines.insert(lines.end(), block.propertyLines.begin(), block.propertyLines.end());
    for (const ControlText& child : block.children) AppendBlock(child, lines);
    lines.push_back(block.endLine);
}

// Expects only controls that have a TabIndex, as WriteNumber would add the line to others.
// Positions run from 0 without gaps, and controls already at their position keep their line
// untouched.
void Renumber(const List& tabOrder) {
    for (int index = 0; const auto& control : tabOrder) control->WriteNumber(L"TabIndex", index++);
}

const Interface& DesignerTable() {
    static const Interface controls =
        InterfaceOf<Designer>()
            .Items(&Designer::Controls)
            .Method(L"Item", 1, 2, [](Designer& self, Arguments in) {
                return self.Find(in[0].Text(), IsGiven(in, 1) ? in[1].Number() : -1)->Self();
            });
    static const Interface selected =
        InterfaceOf<Designer>().Items(&Designer::selection).Method(L"Copy", &Designer::Copy);
    static const Interface table =
        InterfaceOf<Designer>()
            .Property(L"VBControls", [](Designer& self) { return self.Facet(controls); })
            .Property(L"SelectedVBControls", [](Designer& self) { return self.Facet(selected); })
            .Property(L"CanPaste", [](Designer& self) { return !self.component.ide.copiedControls.empty(); })
            .Method(L"Paste", &Designer::Paste);
    return table;
}

}  // namespace

Designer::Designer(Component& component, const ControlText& text)
    : Scriptable(DesignerTable()),
      component(component),
      m_form(std::make_shared<DesignControl>(*this, nullptr, text)) {}

void Designer::AppendTo(std::vector<std::wstring>& fileLines) const {
    AppendBlock(m_form->Text(), fileLines);
}

void Designer::Invalidate() {
    Scriptable::Invalidate();
    for (const auto& control : Controls()) control->Invalidate();
}

// The form is left out, so code that follows `parent` from a listed control finds it set: the
// form's own is null.
List Designer::Controls() const {
    return WithContents(m_form->children);
}

std::shared_ptr<DesignControl> Designer::Find(const std::wstring& name, int index) const {
    for (const auto& control : Named(name)) {
        if (control->Index() == index) return control;
    }
    throw OutOfRange();
}

// An empty selection leaves the earlier copy in place. Text includes nested controls, so copying a
// container takes its contents along.
void Designer::Copy() {
    if (selection.empty()) return;
    component.ide.copiedControls.clear();
    for (const auto& control : selection) component.ide.copiedControls.push_back(control->Text());
}

// What is pasted lands in the form's top left corner, at the end of the tab order, and is selected.
void Designer::Paste() {
    if (component.ide.copiedControls.empty()) throw InvalidCall();
    // Taken before anything is inserted, so that the pasted controls can be appended after the
    // existing ones.
    List tabOrder = InTabOrder();
    selection.clear();
    for (const ControlText& text : component.ide.copiedControls) {
        // The form becomes the parent even if the original sat in a container.
        const auto pasted =
            selection.emplace_back(std::make_shared<DesignControl>(*this, m_form.get(), text));
        for (const wchar_t* edge : {L"Left", L"Top"}) {
            if (pasted->Property(edge)) pasted->WriteNumber(edge, 0);
        }
        m_form->children.insert(m_form->children.begin(), pasted);  // Menus must stay last in the file.
        // The pasted control is already in the tree here, and MakeUnique relies on that when it
        // counts namesakes. Nested controls need the same treatment, since their names can clash
        // too.
        for (const auto& control : WithContents({pasted})) {
            MakeUnique(*control);
            if (control->Property(L"TabIndex")) tabOrder.push_back(control);
        }
    }
    Renumber(tabOrder);
    component.MarkDirty();
    // Raised last, when names, indexes and tab order are final, so a handler does not see a
    // half-finished paste.
    for (const auto& control : WithContents(selection)) Raise(kItemAdded, {control->Self()});
}

// A member of a control array joins it. For other controls the IDE would ask, and the answer here is No.
void Designer::MakeUnique(DesignControl& pasted) {
    // The pasted control counts as its own namesake, so a single hit means that the name is free.
    const List namesakes = Named(pasted.Name());
    if (namesakes.size() == 1) return;
    // With members 0 and 1 on the form, a pasted copy of member 0 finds the indexes 0, 1 and 0 and
    // becomes member 2. One namesake without an Index is enough to rule this out.
    if (std::ranges::all_of(namesakes, [](const auto& control) { return control->Index() >= 0; })) {
        return pasted.WriteNumber(L"Index",
                                  std::ranges::max(namesakes, {}, &DesignControl::Index)->Index() + 1);
    }
    const std::wstring className = pasted.ClassName(), stem(Describe(className).defaultName);
    // If Command1 and Command2 exist, a pasted Command1 becomes Command3. Gaps are filled, as the
    // search starts at 1. The Index line goes too, because the new name belongs to no array.
    int number = 1;
    while (!Named(stem + std::to_wstring(number)).empty()) ++number;
    pasted.WriteName(stem + std::to_wstring(number));
    pasted.Erase(L"Index");
}

void Designer::DeleteSelected() {
    // The list keeps each doomed control alive to the end. A child's raw `parent` pointer
    // therefore still works in the second loop, although its container has been taken out of the
    // tree before it.
    const List doomed = WithContents(std::exchange(selection, {}));
    // Handlers run while the controls are still in the tree and valid, so they can read what is
    // about to go.
    for (const auto& control : doomed) Raise(kItemRemoved, {control->Self()});
    for (const auto& control : doomed) {
        std::erase(control->parent->children, control);
        control->Invalidate();
    }
    Renumber(InTabOrder());
    if (!doomed.empty()) component.MarkDirty();
}

void Designer::Rename(DesignControl& control, const std::wstring& name) {
    const std::wstring oldName = control.Name();
    if (name == oldName) return;
    // A change of case alone is allowed: renaming `ok` to `OK` would otherwise clash with the
    // control itself. A space is illegal because Name reads a single word of the Begin line.
    const bool taken = !EqualsNoCase(name, oldName) && !Named(name).empty();
    if (taken || name.empty() || name.find_first_of(L" .()'\"") != name.npos) {
        throw Error(380, L"\"" + name + L"\" is not a legal name, or is in use.");
    }
    control.WriteName(name);
    component.MarkDirty();
    Raise(kItemRenamed, {control.Self(), oldName, control.Index()});
}

// The index counts places after the control has been taken out, so it is the final position.
// Moving A to 2 in A B C D leaves B C D, then B C A D, and D keeps its line. An index past the end
// moves the control to the end. Negative values must be refused before the conversion to size_t,
// which would turn them into huge ones.
void Designer::SetTabIndex(DesignControl& control, int index) {
    List tabOrder = InTabOrder();
    const auto place = std::ranges::find(tabOrder, &control, &List::value_type::get);
    if (index < 0 || place == tabOrder.end()) throw Error(380, L"Invalid property value");
    const auto moved = *place;
    tabOrder.erase(place);
    tabOrder.insert(tabOrder.begin() + std::min<size_t>(index, tabOrder.size()), moved);
    Renumber(tabOrder);
    component.MarkDirty();
}

std::wstring Designer::EventParameters(const std::wstring& control, const std::wstring& event) const {
    const List named = Named(control);
    // The first control with the name speaks for a whole array. For a member of one, KeyPress
    // gives `Index As Integer, KeyAscii As Integer`, and Click just `Index As Integer`.
    const auto parameters =
        named.empty() ? std::nullopt : ParametersOf(Describe(named[0]->ClassName()), event);
    if (!parameters) throw Error(57017, L"Event handler is invalid");
    if (named[0]->Index() < 0) return std::wstring(*parameters);
    return std::wstring(parameters->empty() ? L"Index As Integer" : L"Index As Integer, ")
        .append(*parameters);
}

List Designer::Named(const std::wstring& name) const {
    List named = Controls();
    std::erase_if(named, [&](const auto& control) { return !EqualsNoCase(control->Name(), name); });
    return named;
}

// Controls without a numeric TabIndex are left out. The stable sort keeps those with equal numbers
// in tree order, so the result does not vary.
List Designer::InTabOrder() const {
    List controls = Controls();
    std::erase_if(controls, [](const auto& control) { return !control->Number(L"TabIndex"); });
    std::ranges::stable_sort(controls, {}, [](const auto& control) { return *control->Number(L"TabIndex"); });
    return controls;
}

void Designer::Raise(int event, std::vector<Value> arguments) const {
    component.ide.controlEvents.Raise(event, arguments);
}

}  // namespace standin
