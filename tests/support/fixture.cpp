#include "support/fixture.h"

#include <filesystem>
#include <fstream>

#include "generation/insertion.h"

namespace vantrel {
namespace {

// Makes a document callable by name, as its COM class does in the DLL.
template <class Document>
struct ByName : standin::Scriptable {
    ByName(const standin::Interface& table, std::shared_ptr<Document> document)
        : Scriptable(table), document(std::move(document)) {}
    std::shared_ptr<Document> document;
};

Object Publish(std::shared_ptr<docCodeRule> document) {
    using Self = ByName<docCodeRule>;
    static const standin::Interface table =
        standin::InterfaceOf<Self>()
            .Property(
                L"oVBCom", [](Self& self) { return self.document->oVBCom; },
                [](Self& self, const Value& value) { self.document->oVBCom = {value.AsObject()}; })
            .Method(L"Restart", [](Self& self) { self.document->Restart(); })
            .Method(L"AddItem", 5, 5, [](Self& self, Arguments in) {
                self.document->AddItem(in[0].Text(), in[1].Text(), in[2].Number(), in[3].Text(),
                                       in[4].Text());
            });
    return std::make_shared<Self>(table, document)->Self();
}

Object Publish(std::shared_ptr<docTabOrder> document) {
    using Self = ByName<docTabOrder>;
    static const standin::Interface table =
        standin::InterfaceOf<Self>()
            .Method(L"RefreshList", 1, 1,
                    [](Self& self, Arguments in) { self.document->RefreshList(in[0].Number()); })
            .Method(L"ControlAdded", 1, 1,
                    [](Self& self, Arguments in) { self.document->ControlAdded({in[0].AsObject()}); })
            .Method(L"ControlRemoved", 1, 1,
                    [](Self& self, Arguments in) { self.document->ControlRemoved({in[0].AsObject()}); })
            .Method(L"ControlRenamed", 3, 3, [](Self& self, Arguments in) {
                self.document->ControlRenamed({in[0].AsObject()}, in[1].Text(), in[2].Number());
            });
    return std::make_shared<Self>(table, document)->Self();
}

}  // namespace

Texts Flatten(const std::vector<std::vector<std::wstring>>& rows) {
    Texts texts;
    for (const auto& row : rows) texts.push_back(Join(row, L"|"));
    return texts;
}

Texts Flatten(const Grid& grid) {
    std::vector<Texts> rows(grid.Rows());
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int col = 0; col < grid.Cols(); ++col) rows[row].push_back(grid.TextMatrix(row, col));
    }
    return Flatten(rows);
}

std::wstring ControlBlock(const std::wstring& classAndName, const std::wstring& properties) {
    std::wstring block = L"   Begin VB." + classAndName + L"\n";
    for (const auto property : Split(properties, L","))
        block.append(L"      ").append(property).append(L"\n");
    return block + L"   End\n";
}

AddInTest::AddInTest() : m_folder(std::filesystem::temp_directory_path() / "vantrel-XXXXXX") {
    environment.folder = FromUtf8(mkdtemp(m_folder.data())) + L"/李's add-in";
    projectFiles[L"C:\\P\\P.vbp"] = "Name=\"Project1\"\r\n";
    ide->OpenProject(L"C:\\P\\P.vbp");
    ide->addIns.push_back(std::make_shared<standin::AddIn>(kConnectProgId));
    ConnectAddIn();
}

AddInTest::~AddInTest() {
    standin::Scriptable::observer = nullptr;
    std::filesystem::remove_all(m_folder);
}

void AddInTest::ConnectAddIn(ide::ConnectMode mode) {
    connect.AddinInstance_OnConnection({ide->Self()}, mode, ide->addIns.front()->Self());
}

void AddInTest::Reconnect() {
    connect.AddinInstance_OnDisconnection();
    ConnectAddIn();
}

standin::Component& AddInTest::AddComponent(standin::ComponentType type, const std::wstring& file,
                                            const std::wstring& text) {
    projectFiles[file] = Encode(WithCrLf(text));
    return *ide->project->components.emplace_back(std::make_shared<standin::Component>(*ide, type, file));
}

standin::Component& AddInTest::AddModule(const std::wstring& code, const std::wstring& name) {
    auto& module = AddComponent(standin::ComponentType::Module, L"C:\\P\\" + name + L".bas", code);
    Show(module);
    return module;
}

standin::Component& AddInTest::AddForm(const std::wstring& controls, const std::wstring& code,
                                       const std::wstring& name) {
    auto& form = AddComponent(standin::ComponentType::Form, L"C:\\P\\" + name + L".frm",
                              L"VERSION 5.00\nBegin VB.Form " + name + L"\n" + controls + L"End\n" + code);
    Show(form);
    Show(form, standin::WindowType::Designer);
    return form;
}

void AddInTest::Show(standin::Component& component, standin::WindowType type) {
    ide->SetFocus(ide->WindowOf(component, type));
}

void AddInTest::Select(const standin::Selection& selection) {
    ide->LastActive({standin::WindowType::Code})->component->pane->Select(selection);
}

std::wstring AddInTest::Code() const {
    std::wstring code = ide->LastActive({standin::WindowType::Code})->component->module->Text();
    std::erase(code, L'\r');
    return code;
}

standin::BarControl& AddInTest::Item(ToolBarIndex id) const {
    const Command& command = *std::ranges::find(Commands(), id, &Command::id);
    const standin::Bar& bar = ide->bars->Named(kPopups[command.popup].hostBar);
    standin::BarControl* item = bar.Find(command.item.text);
    if (!item && command.offCaption) item = bar.Find(command.offCaption);
    if (!item) throw std::runtime_error("The menu item is missing.");
    return *item;
}

void AddInTest::Click(ToolBarIndex id) {
    Item(id).Click();
}

void AddInTest::Refuse(std::wstring member, int callsToAllow) {
    standin::Scriptable::observer = [=](std::wstring_view called) mutable {
        if (called == member && callsToAllow-- <= 0) throw Error(70, L"Refused");
    };
}

void AddInTest::MoveCursorOn(std::wstring member) {
    standin::Scriptable::observer = [=, this](std::wstring_view called) {
        if (called == member) PutCursor(1);
    };
}

void AddInTest::TimeRecordTick(int seconds) {
    clock.ticks += seconds * 1000;
    clock.timers.back().tick();
}

void AddInTest::DamageDatabase() const {
    std::ofstream(DatabasePath()) << "Standard Jet DB, and certainly not SQLite";
}

std::string AddInTest::ReadFile(const std::wstring& path) {
    if (!projectFiles.contains(path)) throw Error(53, L"File not found");
    return projectFiles.at(path);
}

void AddInTest::WriteFile(const std::wstring& path, const std::string& bytes) {
    projectFiles[path] = bytes;
    written.push_back(path);
}

standin::Face AddInTest::ClipboardFace() {
    if (clipboard.bitmap == 0) throw standin::InvalidCall();
    return {1, 1, {static_cast<std::uint32_t>(clipboard.bitmap)}};
}

void AddInTest::Focus(standin::IdeWindow& window) {
    ++focusChanges;
    screen.focus = &window;
}

Object AddInTest::Embed(standin::IdeWindow&, const std::wstring& progId) {
    if (progId == L"CodeVantrel.docCodeRule") return Publish(codeRule = std::make_shared<docCodeRule>(state));
    if (progId == L"CodeVantrel.docTabOrder") return Publish(tabOrder = std::make_shared<docTabOrder>(state));
    throw standin::InvalidCall();
}

}  // namespace vantrel
