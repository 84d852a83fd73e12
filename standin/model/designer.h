// The controls of a form, kept as the lines of the file's header so that saving changes only what was edited.
#pragma once

#include <optional>
#include <span>

#include "model/scriptable.h"

namespace standin {

class Component;
class Designer;

// One Begin … End block.
struct ControlText {
    std::wstring beginLine, endLine;
    std::vector<std::wstring> propertyLines;
    std::vector<ControlText> children;
};

// Reads the block that starts at `at` and moves past it. Fails if it does not end.
ControlText ParseBlock(std::span<const std::wstring> lines, size_t& at, int depth = 0);

class DesignControl : public Scriptable {
public:
    using List = std::vector<std::shared_ptr<DesignControl>>;

    DesignControl(Designer& designer, DesignControl* parent, const ControlText& text);
    ControlText Text() const;

    std::wstring ClassName() const;
    std::wstring Name() const;
    int Index() const { return Number(L"Index").value_or(-1); }
    // Nothing for a property that the control lacks.
    std::optional<Value> Property(std::wstring_view name) const;
    std::optional<int> Number(std::wstring_view name) const;

    // These three change nothing but the text.
    void WriteName(const std::wstring& name);
    void WriteNumber(const std::wstring& name, int value);
    void Erase(std::wstring_view property);

    Designer& designer;
    DesignControl* const parent;
    List children;

private:
    std::optional<size_t> LineOf(std::wstring_view property) const;

    ControlText m_text;  // Without the children.
};

class Designer : public Scriptable {
public:
    Designer(Component& component, const ControlText& text);
    void AppendTo(std::vector<std::wstring>& fileLines) const;
    void Invalidate() override;

    const DesignControl& Form() const { return *m_form; }
    // Containers come before what they contain.
    DesignControl::List Controls() const;
    // Fails if there is none. The index is -1 outside an array.
    std::shared_ptr<DesignControl> Find(const std::wstring& name, int index = -1) const;

    void Copy();
    void Paste();
    void DeleteSelected();
    void Rename(DesignControl& control, const std::wstring& name);
    // The controls between the old place and the new one shift.
    void SetTabIndex(DesignControl& control, int index);

    // The parameter list of an event procedure. Fails for an unknown control or event.
    std::wstring EventParameters(const std::wstring& control, const std::wstring& event) const;

    Component& component;
    DesignControl::List selection;

private:
    DesignControl::List Named(const std::wstring& name) const;
    DesignControl::List InTabOrder() const;
    void MakeUnique(DesignControl& pasted);
    void Raise(int event, std::vector<Value> arguments) const;

    std::shared_ptr<DesignControl> m_form;
};

}  // namespace standin
