// The IDE's extensibility object model, as far as we use it. Lines and columns count from 1.
#pragma once

#include "platform/automation.h"
#include "platform/command_bars.h"

namespace vantrel::ide {

// The enumerators carry the IDE's own numbers, because results are cast straight to these types.
// Renumbering one breaks the comparison without any error.
enum class ConnectMode { AfterStartup = 0, Startup = 1, External = 2, CommandLine = 3 };
enum class ProcKind { Proc = 0, Let = 1, Set = 2, Get = 3 };
enum class WindowType { Code = 0, Designer = 1, Immediate = 5 };
// Lists just the types that IsFormLike() accepts. A component of another type yields a number
// without an enumerator here.
enum class ComponentType { Form = 5, PropertyPage = 7, UserControl = 8, UserDocument = 9 };

// Each of these goes to an EventSink together with the matching source from Events, such as this
// one with CommandBarEvents(). Interface and source have to belong together.
inline constexpr EventInterface kCommandBarEvents{0x0002E198};
inline constexpr EventInterface kProjectsEvents{0x0002E190};
inline constexpr EventInterface kComponentsEvents{0x0002E193};
inline constexpr EventInterface kControlsEvents{0x0002E122};
// Counts on from 1, so kItemActivated is 5. kClickEvent is 1 as well, so an event number means
// something only together with its interface.
enum ItemEvent { kItemAdded = 1, kItemRemoved, kItemRenamed, kItemSelected, kItemActivated };
inline constexpr int kClickEvent = 1;

// The default zeros are no real position, since lines and columns start at 1.
struct Selection {
    int startLine = 0, startColumn = 0, endLine = 0, endColumn = 0;
};

// CodeModule and CodePane return each other by value. This declaration is enough to declare
// CodeModule::CodePane(), whose body has to wait until CodePane is complete.
struct CodePane;

struct CodeModule : Object {
    int CountOfLines() const { return Call(L"CountOfLines").Number(); }
    int CountOfDeclarationLines() const { return Call(L"CountOfDeclarationLines").Number(); }
    // Several lines come back as one string with line breaks in it.
    std::wstring Lines(int start, int count = 1) const { return Call(L"Lines", start, count).Text(); }
    void InsertLines(int line, const std::wstring& text) const { Call(L"InsertLines", line, text); }
    void ReplaceLine(int line, const std::wstring& text) const { Call(L"ReplaceLine", line, &text); }
    // The event comes before the object, as in Click and then Command1. The result is the line
    // where the new procedure starts.
    int CreateEventProc(const std::wstring& event, const std::wstring& object) const {
        return Call(L"CreateEventProc", event, object).Number();
    }
    // The type needs its ide:: prefix because the method of the same name hides it inside the
    // struct. The same holds for the other methods named after their type.
    ide::CodePane CodePane() const;
};

struct CodePane : Object {
    ide::CodeModule CodeModule() const { return {Call(L"CodeModule").AsObject()}; }
    Selection GetSelection() const;
    void SetSelection(const Selection& selection) const;
    // Scrolls the pane so that this line comes first; SetSelection() is what places the cursor.
    void SetTopLine(int line) const { Put(L"TopLine", line); }
};

struct VBControl : Object {
    std::wstring ClassName() const { return Call(L"ClassName").Text(); }
    // Goes through the property list like any other design-time property.
    std::wstring Name() const { return Property(L"Name").Text(); }
    // Fails for a property that the control lacks.
    Value Property(const wchar_t* name) const { return PropertyObject(name).Call(L"Value"); }
    void SetProperty(const wchar_t* name, const Value& value) const {
        PropertyObject(name).Put(L"Value", value);
    }

private:
    // Looks the property up afresh on each call, for reading and writing alike. The object
    // returned is the property itself, so callers still have to go through its Value.
    Object PropertyObject(const wchar_t* name) const {
        return Call(L"Properties").AsObject().Call(L"Item", name).AsObject();
    }
};

struct VBControls : Object {
    std::vector<VBControl> All() const { return Items<VBControl>(); }
    // A negative index stands for a control outside any array.
    VBControl Item(const std::wstring& name, int index) const {
        // Index 0 is a real element of a control array, so only negative numbers leave the
        // argument out: -1 asks for the name alone, 0 for the name and element 0.
        return {(index < 0 ? Call(L"Item", name) : Call(L"Item", name, index)).AsObject()};
    }
};

struct SelectedVBControls : Object {
    int Count() const { return Call(L"Count").Number(); }
    std::vector<VBControl> All() const { return Items<VBControl>(); }
    // Uses the clipboard, where VBForm::Paste() finds the controls, and replaces what was there.
    void Copy() const { Call(L"Copy"); }
};

struct VBForm : Object {
    ide::VBControls VBControls() const { return {Call(L"VBControls").AsObject()}; }
    ide::SelectedVBControls SelectedVBControls() const { return {Call(L"SelectedVBControls").AsObject()}; }
    // Depends on what the clipboard holds at that moment, so ask right before Paste().
    bool CanPaste() const { return Call(L"CanPaste").Flag(); }
    void Paste() const { Call(L"Paste"); }
};

struct VBComponent : Object {
    std::wstring Name() const { return Call(L"Name").Text(); }
    // A form, property page, user control or user document; not an MDI form.
    bool IsFormLike() const;
    ide::CodeModule CodeModule() const { return {Call(L"CodeModule").AsObject()}; }
    // A standard or class module has no designer, so ask IsFormLike() first.
    VBForm Designer() const { return {Call(L"Designer").AsObject()}; }
    bool IsDirty() const { return Call(L"IsDirty").Flag(); }
    // Counts from 1. A form with binary data has its .frx as a second file.
    std::wstring FileNames(int index) const { return Call(L"FileNames", index).Text(); }
    void SaveAs(const std::wstring& file) const { Call(L"SaveAs", file); }
};

struct VBProject : Object {
    std::wstring Name() const { return Call(L"Name").Text(); }
    // Empty for a project that has never been saved.
    std::wstring FileName() const { return Call(L"FileName").Text(); }
    void SaveAs(const std::wstring& file) const { Call(L"SaveAs", file); }
    // The vector is a snapshot: components added or removed later do not change it.
    std::vector<VBComponent> VBComponents() const {
        return Call(L"VBComponents").AsObject().Items<VBComponent>();
    }
};

struct Window : Object {
    WindowType Type() const { return static_cast<WindowType>(Call(L"Type").Number()); }
    bool Visible() const { return Call(L"Visible").Flag(); }
    void SetVisible(bool visible) const { Put(L"Visible", visible); }
    void SetFocus() const { Call(L"SetFocus"); }
    void Close() const { Call(L"Close"); }
};

struct Windows : Object {
    Window Item(const std::wstring& caption) const { return {Call(L"Item", caption).AsObject()}; }
    std::vector<Window> All() const { return Items<Window>(); }
    // `document` is a result: the IDE creates the object registered under progId and stores it
    // there. The position key is what the IDE remembers the window's place by, so it must stay the
    // same from session to session and differ between windows.
    Window CreateToolWindow(const Object& addIn, const std::wstring& progId, const std::wstring& caption,
                            const std::wstring& positionKey, Object& document) const {
        return {Call(L"CreateToolWindow", addIn, progId, caption, positionKey, &document).AsObject()};
    }
};

struct AddIn : Object {
    bool Connect() const { return Call(L"Connect").Flag(); }
};

struct Addins : Object {
    // Takes a Value so that one method serves both a ProgID text and a number.
    AddIn Item(const Value& progIdOrIndex) const { return {Call(L"Item", progIdOrIndex).AsObject()}; }
};

// Event sources. Nothing as a project or a form stands for all of them.
struct Events : Object {
    // Gives the source of one control's clicks, for an EventSink with kCommandBarEvents; the
    // handler then gets kClickEvent.
    Object CommandBarEvents(const Object& control) const {
        return Call(L"CommandBarEvents", control).AsObject();
    }
    Object VBProjectsEvents() const { return Call(L"VBProjectsEvents").AsObject(); }
    Object VBComponentsEvents() const { return Call(L"VBComponentsEvents", Object{}).AsObject(); }
    // The two empty objects stand for project and form, in that order.
    Object VBControlsEvents() const { return Call(L"VBControlsEvents", Object{}, Object{}).AsObject(); }
};

struct VBE : Object {
    // This and the other active or selected items describe the IDE at the moment of the call. The
    // user can switch at any time, so fetch them anew for each command instead of keeping them.
    VBProject ActiveVBProject() const { return {Call(L"ActiveVBProject").AsObject()}; }
    VBComponent SelectedVBComponent() const { return {Call(L"SelectedVBComponent").AsObject()}; }
    CodePane ActiveCodePane() const { return {Call(L"ActiveCodePane").AsObject()}; }
    Window ActiveWindow() const { return {Call(L"ActiveWindow").AsObject()}; }
    ide::Windows Windows() const { return {Call(L"Windows").AsObject()}; }
    ide::Events Events() const { return {Call(L"Events").AsObject()}; }
    ide::Addins Addins() const { return {Call(L"Addins").AsObject()}; }
    ide::CommandBars CommandBars() const { return {Call(L"CommandBars").AsObject()}; }
    // DisplayModel is 0 when the IDE runs with separate windows (SDI).
    bool IsMdi() const { return Call(L"DisplayModel").Number() != 0; }
};

}  // namespace vantrel::ide
