/*
 * Parses the nested Begin … End blocks of a form's header and wraps each one in a DesignControl
 * that reads and edits its own lines. Those lines are where names and properties are kept: a read
 * searches and parses them again, and a write replaces a single line. Child controls are separate
 * objects, so Text has to join them to the lines again before a block can be saved or copied.
 * Script writes go from PropertyObject to the Designer, which checks them and then calls back into
 * WriteName or WriteNumber.
 */
#include <algorithm>

#include "model/ide.h"

namespace standin {
namespace {

using vantrel::EqualsNoCase;
using vantrel::Split;
using vantrel::Trim;

// Begin Library.Class Name
std::wstring_view HeadingWord(const std::wstring& beginLine, size_t index) {
    const auto words = Split(Trim(beginLine), L" ");
    return index < words.size() ? words[index] : std::wstring_view();
}

// One of a control's Properties.
class PropertyObject : public Scriptable {
public:
    PropertyObject(DesignControl& control, std::wstring name)
        : Scriptable(Table()), m_control(control.Self()), m_name(std::move(name)) {}

private:
    static const Interface& Table() {
        // The getter unwraps the optional with value(), which throws for a missing property, so
        // Item in ControlTable tests the name before it makes one of these.
        static const Interface table = InterfaceOf<PropertyObject>().Property(
            L"Value", [](PropertyObject& self) { return self.Control().Property(self.m_name).value(); },
            [](PropertyObject& self, const Value& value) { self.Set(value); });
        return table;
    }

    DesignControl& Control() const { return static_cast<DesignControl&>(*m_control.Target()); }

    // Writing the line directly would skip the name check, the rename event and the shift of the
    // other TabIndex values.
    void Set(const Value& value) const {
        DesignControl& control = Control();
        if (EqualsNoCase(m_name, L"TabIndex")) return control.designer.SetTabIndex(control, value.Number());
        if (EqualsNoCase(m_name, L"Name")) return control.designer.Rename(control, value.Text());
        throw Error(383, L"The stand-in sets only Name and TabIndex.");
    }

    Object m_control;
    std::wstring m_name;
};

const Interface& ControlTable() {
    static const Interface properties =
        InterfaceOf<DesignControl>().Method(L"Item", 1, 1, [](DesignControl& self, Arguments in) {
            if (!self.Property(in[0].Text())) throw OutOfRange();
            return std::make_shared<PropertyObject>(self, in[0].Text())->Self();
        });
    static const Interface table =
        InterfaceOf<DesignControl>()
            .Property(L"ClassName", &DesignControl::ClassName)
            .Property(L"Properties", [](DesignControl& self) { return self.Facet(properties); });
    return table;
}

}  // namespace

// Nested blocks advance the same `at`, so the parent resumes right after the child's End. Running
// out of lines and reaching depth 64 both leave the loop and end in the error below, which bounds
// the recursion.
ControlText ParseBlock(std::span<const std::wstring> lines, size_t& at, int depth) {
    constexpr int kMaxDepth = 64;
    ControlText block{lines[at++], {}, {}, {}};
    while (at < lines.size() && depth < kMaxDepth) {
        if (EqualsNoCase(Trim(lines[at]), L"End")) {
            block.endLine = lines[at++];
            return block;
        }
        if (StartsWithWord(lines[at], L"Begin")) {
            block.children.push_back(ParseBlock(lines, at, depth + 1));
        } else {
            // BeginProperty and EndProperty lines are kept here as they are, and LineOf sorts them
            // out. A property line that follows a child block will be written ahead of it, since
            // the two are stored in separate lists.
            block.propertyLines.push_back(lines[at++]);
        }
    }
    throw Error(321, L"\"" + std::wstring(Trim(block.beginLine)) + L"\" has no End.");
}

DesignControl::DesignControl(Designer& designer, DesignControl* parent, const ControlText& text)
    : Scriptable(ControlTable()),
      designer(designer),
      parent(parent),
      m_text{text.beginLine, text.endLine, text.propertyLines, {}} {
    for (const ControlText& child : text.children)
        children.push_back(std::make_shared<DesignControl>(designer, this, child));
}

ControlText DesignControl::Text() const {
    ControlText text = m_text;
    for (const auto& child : children) text.children.push_back(child->Text());
    return text;
}

std::wstring DesignControl::ClassName() const {
    return std::wstring(Split(HeadingWord(m_text.beginLine, 1), L".").back());
}

std::wstring DesignControl::Name() const {
    return std::wstring(HeadingWord(m_text.beginLine, 2));
}

std::optional<Value> DesignControl::Property(std::wstring_view name) const {
    if (EqualsNoCase(name, L"Name")) return Name();
    const auto line = LineOf(name);
    // A missing Index reads as -1 instead of nothing, so writing -1 to a control without that line
    // adds none.
    if (!line) return EqualsNoCase(name, L"Index") ? std::optional<Value>(-1) : std::nullopt;

    const Assignment assignment(m_text.propertyLines[*line]);
    // A number can be followed by a comment that names it.
    const auto number = vantrel::ParseNumber(Split(assignment.value, L" ")[0]);
    if (assignment.isText || !number) return assignment.value;
    return *number;
}

std::optional<int> DesignControl::Number(std::wstring_view name) const {
    const auto value = Property(name);
    if (!value || std::holds_alternative<std::wstring>(value->data)) return std::nullopt;
    return value->Number();
}

void DesignControl::WriteName(const std::wstring& name) {
    const std::wstring indent(m_text.beginLine.find_first_not_of(L' '), L' ');
    m_text.beginLine =
        indent + L"Begin " + std::wstring(HeadingWord(m_text.beginLine, 1)) + L" " + name + L" ";
}

// An equal value returns early, which preserves the line with any comment after its number.
// Otherwise, under a Begin indented by 3, TabIndex gets 6 spaces before it and 8 after it, then
// the equals sign. The name may have at most 16 characters, because the padding is an unsigned
// subtraction.
void DesignControl::WriteNumber(const std::wstring& name, int value) {
    if (Number(name) == value) return;
    std::wstring text = std::wstring(m_text.beginLine.find_first_not_of(L' ') + 3, L' ') + name;
    text += std::wstring(16 - name.size(), L' ') + L"=   " + std::to_wstring(value);
    const auto line = LineOf(name);
    (line ? m_text.propertyLines[*line] : m_text.propertyLines.emplace_back()) = text;
}

void DesignControl::Erase(std::wstring_view property) {
    if (const auto line = LineOf(property)) m_text.propertyLines.erase(m_text.propertyLines.begin() + *line);
}

// The lines within BeginProperty … EndProperty belong to a font or the like, not to the control.
std::optional<size_t> DesignControl::LineOf(std::wstring_view property) const {
    int depth = 0;
    for (size_t line = 0; line < m_text.propertyLines.size(); ++line) {
        const std::wstring& text = m_text.propertyLines[line];
        // Depth is 1 from the BeginProperty line on and 0 again at EndProperty, so a nested line
        // is never taken for the control's own property.
        depth += StartsWithWord(text, L"BeginProperty") - StartsWithWord(text, L"EndProperty");
        if (depth == 0 && StartsWithWord(Split(text, L"=")[0], property)) return line;
    }
    return std::nullopt;
}

}  // namespace standin
