// A VB6 project and its components, read from their files and written back to them.
#pragma once

#include "model/code_module.h"
#include "model/designer.h"
#include "model/text_file.h"

namespace standin {

class Ide;

enum class ComponentType {
    Module = 1,
    Class = 2,
    ResourceFile = 4,
    Form = 5,
    MdiForm = 6,
    PropertyPage = 7,
    UserControl = 8,
    UserDocument = 9,
    RelatedDocument = 10,
    ActiveXDesigner = 11,
};

class Component : public Scriptable {
public:
    // Fails for a file that is missing or malformed.
    Component(Ide& ide, ComponentType type, std::wstring fileName);
    void Invalidate() override;

    // The argument becomes the name of the source file.
    void SaveAs(const std::wstring& file);
    void MarkDirty();
    // The source file, then the binary file that goes with a form, if there is one.
    std::vector<std::wstring> FileNames() const;

    Ide& ide;
    ComponentType type;
    std::wstring name, fileName;
    bool isDirty = false;
    // Null for the kinds that have no code or no form.
    std::shared_ptr<CodeModule> module;
    std::shared_ptr<CodePane> pane;
    std::shared_ptr<Designer> designer;

private:
    void Load();

    std::optional<TextFile> m_file;
    std::vector<std::wstring> m_beforeForm, m_afterForm;  // The hidden header.
    bool m_hasBinaryFile = false;
};

class Project : public Scriptable {
public:
    // Fails if the project file cannot be used. A component that cannot is left out and noted in `problems`.
    Project(Ide& ide, std::wstring fileName);
    void Invalidate() override;

    void SaveAs(const std::wstring& file);
    // Fails if there is none.
    Component& Find(const std::wstring& componentName) const;

    std::wstring name = L"Project1", fileName;
    std::vector<std::shared_ptr<Component>> components;
    std::vector<std::wstring> problems;

private:
    void AddComponent(Ide& ide, ComponentType type, std::wstring_view entry);

    TextFile m_file;
};

}  // namespace standin
