/*
 * Turns a project file and the files it lists into objects that an add-in can reach by name. The
 * project reads its entries from the top and builds a component for each known key; a component
 * cuts its own file into header, form, attributes and code. Saving joins those pieces in the same
 * order and hands them to the TextFile that was read. Invalidating the project reaches down
 * through its components to their parts.
 */
#include "model/project.h"

#include <algorithm>

#include "model/ide.h"

namespace standin {
namespace {

using vantrel::EqualsNoCase;

// MDI forms have no key of their own: they come in under Form, and Load changes the type once it
// has seen the form's class.
constexpr std::pair<std::wstring_view, ComponentType> kComponentKeys[] = {
    {L"Module", ComponentType::Module},
    {L"Class", ComponentType::Class},
    {L"Form", ComponentType::Form},
    {L"UserControl", ComponentType::UserControl},
    {L"PropertyPage", ComponentType::PropertyPage},
    {L"UserDocument", ComponentType::UserDocument},
    {L"Designer", ComponentType::ActiveXDesigner},
    {L"ResFile32", ComponentType::ResourceFile},
    {L"RelatedDoc", ComponentType::RelatedDocument},
};

// Relies on the enum's numbers: 5 to 9 takes in MdiForm, PropertyPage and UserControl too, while
// RelatedDocument (10) and ActiveXDesigner (11) stay out.
bool HasForm(ComponentType type) {
    return type >= ComponentType::Form && type <= ComponentType::UserDocument;
}

// Where the file's own name begins in a path.
size_t NameStart(const std::wstring& path) {
    // Without a separator find_last_of gives npos, and adding 1 wraps to 0, so the whole path is
    // the name. For C:\p\a.vbp the result is 5.
    return path.find_last_of(L"\\/") + 1;
}

const Interface& ComponentTable() {
    using Self = Component;
    static const Interface table =
        InterfaceOf<Self>()
            .Property(L"Name", &Self::name)
            .Property(L"Type", [](Self& self) { return static_cast<int>(self.type); })
            .Property(L"CodeModule", [](Self& self) { return ObjectOf(self.module.get()); })
            .Property(L"Designer", [](Self& self) { return ObjectOf(self.designer.get()); })
            .Property(L"IsDirty", &Self::isDirty)
            .Property(L"FileCount", [](Self& self) { return static_cast<int>(self.FileNames().size()); })
            .Indexed(L"FileNames", 1,
                     [](Self& self, Arguments in) {
                         const auto names = self.FileNames();
                         if (in[0].Number() < 1 || in[0].Number() > std::ssize(names)) throw OutOfRange();
                         return names[in[0].Number() - 1];
                     })
            .Method(L"SaveAs", 1, 1, [](Self& self, Arguments in) { self.SaveAs(in[0].Text()); });
    return table;
}

const Interface& ProjectTable() {
    static const Interface components = InterfaceOf<Project>()
                                            .Items(&Project::components)
                                            .Method(L"Item", 1, 1, [](Project& self, Arguments in) {
                                                return Lookup(self.components, in[0], &Component::name);
                                            });
    static const Interface table =
        InterfaceOf<Project>()
            .Property(L"Name", &Project::name)
            .Property(L"FileName", &Project::fileName)
            .Property(L"VBComponents", [](Project& self) { return self.Facet(components); })
            .Method(L"SaveAs", 1, 1, [](Project& self, Arguments in) { self.SaveAs(in[0].Text()); });
    return table;
}

}  // namespace

// A resource file or related document is not read here, so it gets no m_file, module or name, and
// SaveAs refuses it.
Component::Component(Ide& ide, ComponentType type, std::wstring fileName)
    : Scriptable(ComponentTable()), ide(ide), type(type), fileName(std::move(fileName)) {
    if (type != ComponentType::ResourceFile && type != ComponentType::RelatedDocument) Load();
}

void Component::Load() {
    const std::span<const std::wstring> lines = m_file.emplace(ide.shell, fileName).Lines();
    size_t at = 0;
    const auto nextIs = [&](std::wstring_view word) {
        return at < lines.size() && StartsWithWord(lines[at], word);
    };

    while (nextIs(L"VERSION") || nextIs(L"Object")) ++at;
    // Moves past the block only for a type with a form. The block of a class is parsed just to get
    // beyond it, and its lines stay in m_afterForm as they were.
    size_t formEnd = at;
    m_beforeForm.assign(lines.begin(), lines.begin() + at);
    if (at > 0 && nextIs(L"Begin")) {
        const ControlText form = ParseBlock(lines, at);
        if (HasForm(type)) {
            designer = std::make_shared<Designer>(*this, form);
            if (designer->Form().ClassName() == L"MDIForm") type = ComponentType::MdiForm;
            formEnd = at;
        }
    }
    if (HasForm(type) && !designer)
        throw Error(321, L"The file does not begin with the description of a form.");
    // Looks for references such as "Form1.frx":0000, in the header only, so that the same
    // characters in the code do not count.
    m_hasBinaryFile =
        std::ranges::any_of(lines.first(at), [](auto& line) { return line.find(L"x\":") != line.npos; });

    // Serves until a VB_Name attribute replaces it. With no dot after the last separator the
    // length comes out huge and substr stops at the end of the path: a.b\c gives c.
    name = fileName.substr(NameStart(fileName), fileName.rfind(L'.') - NameStart(fileName));
    for (; nextIs(L"Attribute"); ++at) {
        const Assignment attribute(lines[at]);
        if (EqualsNoCase(attribute.name, L"Attribute VB_Name")) name = attribute.value;
    }
    m_afterForm.assign(lines.begin() + formEnd, lines.begin() + at);
    module = std::make_shared<CodeModule>(*this, lines.subspan(at));
    pane = std::make_shared<CodePane>(*this);
}

void Component::Invalidate() {
    Scriptable::Invalidate();
    for (Scriptable* part : std::initializer_list<Scriptable*>{module.get(), pane.get(), designer.get()}) {
        if (part) part->Invalidate();
    }
}

void Component::SaveAs(const std::wstring& file) {
    if (file.empty() || !m_file) throw InvalidCall();
    std::vector<std::wstring> lines = m_beforeForm;
    if (designer) designer->AppendTo(lines);
    lines.insert(lines.end(), m_afterForm.begin(), m_afterForm.end());
    module->AppendTo(lines);
    // The file name and the flag change only after this call, so a failed write leaves both as
    // they were.
    m_file->Save(file, lines);
    fileName = file;
    isDirty = false;
    ide.shell.Changed();
}

void Component::MarkDirty() {
    isDirty = true;
    ide.shell.Changed();
}

std::vector<std::wstring> Component::FileNames() const {
    if (!m_hasBinaryFile || fileName.empty()) return {fileName};
    return {fileName, fileName.substr(0, fileName.size() - 1) + L'x'};  // .frx for .frm, .ctx for .ctl
}

// m_file opens the member fileName, so fileName must stay declared before it in the class.
Project::Project(Ide& ide, std::wstring file)
    : Scriptable(ProjectTable()), fileName(std::move(file)), m_file(ide.shell, fileName) {
    bool recognised = false;
    for (const std::wstring& line : m_file.Lines()) {
        if (line.starts_with(L'[')) break;  // The sections of other programs follow.
        const Assignment entry(line);
        if (EqualsNoCase(entry.name, L"Name")) name = entry.value;
        recognised |= EqualsNoCase(entry.name, L"Name") || EqualsNoCase(entry.name, L"Type");
        for (const auto& [key, type] : kComponentKeys) {
            if (EqualsNoCase(entry.name, key)) AddComponent(ide, type, entry.value);
        }
    }
    if (!recognised && components.empty()) throw Error(321, L"This is not a Visual Basic project file.");
}

// The entry is a file, or "Name; File".
void Project::AddComponent(Ide& ide, ComponentType type, std::wstring_view entry) {
    // Without a semicolon npos + 1 wraps to 0 and the whole entry is the file. In the project
    // C:\p\a.vbp, "Module1; Module1.bas" becomes C:\p\Module1.bas; a path with a drive or a
    // leading backslash is left alone.
    std::wstring file(vantrel::Trim(entry.substr(entry.find(L';') + 1)));
    if (!file.starts_with(L'\\') && file.find(L':') == file.npos)
        file.insert(0, fileName, 0, NameStart(fileName));
    try {
        components.push_back(std::make_shared<Component>(ide, type, file));
    } catch (const Error& error) {
        problems.push_back(file + L": " + error.description);
    }
}

void Project::Invalidate() {
    Scriptable::Invalidate();
    for (const auto& component : components) component->Invalidate();
}

void Project::SaveAs(const std::wstring& file) {
    if (file.empty()) throw InvalidCall();
    // These are the lines as read, so TextFile writes the original bytes.
    m_file.Save(file, m_file.Lines());
    fileName = file;
}

Component& Project::Find(const std::wstring& componentName) const {
    return static_cast<Component&>(*Lookup(components, componentName, &Component::name).Target());
}

}  // namespace standin
