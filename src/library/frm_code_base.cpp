#include "library/frm_code_base.h"

#include <algorithm>

#include "common/database.h"
#include "common/messages.h"
#include "common/settings.h"
#include "platform/text.h"

namespace vantrel {
namespace {

constexpr int kRootNode = 0;

const wchar_t* const kCategories[] = {
    L"ActiveX控件", L"用户控制",     L"数据库",      L"文件/文件夹",      L"窗体",      L"游戏",
    L"图形/图像",   L"互联网",       L"数学",        L"鼠标/键盘/游戏杆", L"音乐/声音", L".OCX",
    L"注册表",      L"文本和字符串", L"Windows操作", L"其他....",
};

}  // namespace

frmCodeBase::frmCodeBase(const SharedState& state)
    : Form(L"Vedu Rarezez", {9525, 5745}, KaiTiBold(10.5)), m_state(state) {
    InitForm(state, *this);
    cboType.SetItems({L"Add-In", L"Code", L"Control"});
    cboCategory.SetItems({std::begin(kCategories), std::end(kCategories)});
    cboURL.editable = true;
    txtDesc.multiLine = txtDescription.multiLine = true;
    txtDescription.readOnly = txtAuthor2.readOnly = txtFrom.readOnly = true;

    fileAdd.onChange = cboType.onChange = cboCategory.onChange = txtAuthor.onChange = cboURL.onChange =
        txtDesc.onChange = [this] { CheckInput(); };
    dirAdd.onPathChange = [this] { ShowFolder(); };
    drvAdd.onChange = [this] { ChangeDrive(); };
    tv1.onChange = [this] { ShowDetails(); };
    cmdOK.onClick = [this] { AddEntry(); };
    cmdCancel.onClick = [this] { Unload(); };
    cancelButton = &cmdCancel;

    OpenRememberedFolder();
    Attempt([&] { LoadSources(); });
    Attempt([&] { LoadTree(); });
    CheckInput();
}

// Falls back on the nearest folder above it, and then on the first drive that can be read.
void frmCodeBase::OpenRememberedFolder() {
    const auto open = [&](const std::wstring& folder) { return Attempt([&] { dirAdd.SetPath(folder); }); };
    std::wstring folder = setting::kSourceFolder.Read(m_state);
    for (; folder.find(L'\\') != folder.npos; folder.resize(folder.rfind(L'\\'))) {
        if (open(folder)) return;
    }
    if (folder.ends_with(L':') && open(folder + L'\\')) return;
    for (const std::wstring& drive : drvAdd.Items()) {
        if (open(drive + L'\\')) return;
    }
}

void frmCodeBase::ShowFolder() {
    fileAdd.SetItems(dirAdd.Files());
    m_folderOnDrive[ToUpper(dirAdd.Path().substr(0, 2))] = dirAdd.Path();
    drvAdd.ShowDriveOf(dirAdd.Path());
}

void frmCodeBase::ChangeDrive() {
    const std::wstring drive = ToUpper(drvAdd.Text());
    if (drive.empty() || ToUpper(dirAdd.Path()).starts_with(drive)) return;
    const std::wstring folder = m_folderOnDrive.contains(drive) ? m_folderOnDrive[drive] : drive + L'\\';
    // A drive that is not ready leaves the picker where it was.
    if (!Attempt([&] { dirAdd.SetPath(folder); })) drvAdd.ShowDriveOf(dirAdd.Path());
}

void frmCodeBase::LoadTree() {
    tv1.AddNode(TreeView::kNone, L"代码仓库", true);
    for (const wchar_t* category : kCategories) AddCategoryNode(category);
    for (auto& row : Database(m_state.gConnStr)
                         .Query(L"SELECT Category, Filename, Description, Author, Source FROM Code")) {
        AddEntryNode(row[0], row[1], {std::move(row[2]), std::move(row[3]), std::move(row[4])});
    }
}

void frmCodeBase::LoadSources() {
    std::vector<std::wstring> sources;
    for (auto& row : Database(m_state.gConnStr).Query(L"SELECT URL from URLs"))
        sources.push_back(std::move(row[0]));
    cboURL.SetItems(std::move(sources));
}

void frmCodeBase::AddCategoryNode(const std::wstring& strCategory) {
    m_categoryNodes[strCategory] = tv1.AddNode(kRootNode, strCategory);
}

void frmCodeBase::AddEntryNode(const std::wstring& category, const std::wstring& fileName, Details details) {
    const auto parent = m_categoryNodes.find(category);
    if (parent != m_categoryNodes.end())
        m_entries[tv1.AddNode(parent->second, fileName)] = std::move(details);
}

void frmCodeBase::CheckInput() {
    const Control* const inputs[] = {&fileAdd, &txtAuthor, &cboType, &cboCategory, &cboURL, &txtDesc};
    cmdOK.SetEnabled(
        std::ranges::none_of(inputs, [](const Control* input) { return input->Text().empty(); }));
}

void frmCodeBase::StoreEntry() const {
    Database database(m_state.gConnStr);
    database.Transaction([&] {
        database.Execute(
            L"INSERT INTO Code (Filename, Category, Type, Description, Source, Author) VALUES (?, ?, ?, ?, "
            L"?, ?)",
            {fileAdd.Text(), cboCategory.Text(), cboType.Text(), txtDesc.Text(), cboURL.Text(),
             txtAuthor.Text()});
        database.Execute(
            L"INSERT INTO URLs (URL) SELECT ?1 WHERE NOT EXISTS (SELECT 1 FROM URLs WHERE URL = ?1)",
            {cboURL.Text()});
    });
}

void frmCodeBase::AddEntry() {
    if (!AttemptOrReport(m_state.screen, L"无法添加到程序库中。", [&] { StoreEntry(); })) return;
    AddEntryNode(cboCategory.Text(), fileAdd.Text(), {txtDesc.Text(), txtAuthor.Text(), cboURL.Text()});
    Attempt([&] { LoadSources(); });

    cboType.SetFocus();  // The button is about to be disabled.
    for (ListControl* list : std::initializer_list<ListControl*>{&fileAdd, &cboType, &cboCategory, &cboURL}) {
        list->Select(ListControl::kNone);
    }
    txtAuthor.SetText(L"");
    txtDesc.SetText(L"");
}

void frmCodeBase::ShowDetails() {
    const int node = tv1.SelectedNode();
    if (node == TreeView::kNone) return;
    const auto entry = m_entries.find(node);
    if (entry == m_entries.end() && tv1.Nodes()[node].children == 0) return;
    const Details details = entry == m_entries.end() ? Details{} : entry->second;
    txtDescription.SetText(details.description);
    txtAuthor2.SetText(details.author);
    txtFrom.SetText(details.source);
}

CodeLibrary::~CodeLibrary() {
    if (!m_strFolder.empty()) Attempt([&] { setting::kSourceFolder.Write(m_state, m_strFolder); });
}

void CodeLibrary::Show() {
    frmCodeBase window(m_state);
    m_state.screen.ShowModal(window);
    m_strFolder = window.dirAdd.Path();
}

}  // namespace vantrel
