// The code library: a catalogue of code files by category. The files themselves are never opened.
#pragma once

#include <map>

#include "common/dialogs.h"
#include "library/file_lists.h"

namespace vantrel {

class frmCodeBase : public Form {
public:
    explicit frmCodeBase(const SharedState& state);

private:
    const SharedState& m_state;

public:
    Label lblType{*this, L"程序大类", {240, 2310, 1140, 255}};
    ComboBox cboType{*this, {1440, 2280, 3015, 300}, Font{}};
    Label lblCategory{*this, L"程序小类", {240, 2790, 1140, 255}};
    ComboBox cboCategory{*this, {1440, 2760, 3015, 300}, Font{}};
    Label lblAuthor{*this, L"程序作者", {240, 3255, 1140, 255}};
    TextBox txtAuthor{*this, {1440, 3240, 3015, 285}, Font{}};
    Label lblURL{*this, L"程序出处", {240, 3750, 1140, 255}};
    ComboBox cboURL{*this, {1440, 3720, 3012, 300}, Font{}};
    Label lblDesc{*this, L"功能描述", {240, 4215, 1140, 255}};
    TextBox txtDesc{*this, {1440, 4200, 3015, 1092}, Font{}};
    TreeView tv1{*this, {6480, 120, 3012, 2772}, Font{}};
    Label lblAuthor2{*this, L"作者", {5400, 3975, 1020, 255}};
    TextBox txtAuthor2{*this, {6480, 3960, 3012, 285}, Font{}};
    Label lblFrom{*this, L"出处", {5400, 4455, 1020, 255}};
    TextBox txtFrom{*this, {6480, 4440, 3012, 285}, Font{}};
    Label lblDescription{*this, L"程序描述", {5400, 3015, 1020, 255}};
    TextBox txtDescription{*this, {6480, 3000, 3012, 852}, Font{}};
    Frame Frame1{*this, L"选择要添加的文件", {240, 120, 4812, 1932}};
    DriveListBox drvAdd{*this, {360, 480, 2652, 288}, m_state.files};
    DirListBox dirAdd{*this, {360, 840, 2652, 1152}, m_state.files};
    ListBox fileAdd{*this, {3120, 480, 1812, 1170}, Font{}};
    Button cmdOK{*this, L"添加到程序库中", {5400, 5160, 1600, 372}};
    Button cmdCancel{*this, L"结束添加", {7560, 5160, 1600, 372}};

private:
    struct Details {
        std::wstring description, author, source;
    };

    void OpenRememberedFolder();
    void ShowFolder();
    void ChangeDrive();
    void LoadTree();
    void LoadSources();
    void AddCategoryNode(const std::wstring& strCategory);
    void AddEntryNode(const std::wstring& category, const std::wstring& fileName, Details details);
    void CheckInput();
    void StoreEntry() const;
    void AddEntry();
    void ShowDetails();

    std::map<std::wstring, std::wstring> m_folderOnDrive;
    std::map<std::wstring, int> m_categoryNodes;
    std::map<int, Details> m_entries;  // By node.
};

// What outlives one showing of the window: the folder, which is stored when this object goes.
class CodeLibrary {
public:
    explicit CodeLibrary(const SharedState& state) : m_state(state) {}
    CodeLibrary(const CodeLibrary&) = delete;
    ~CodeLibrary();

    void Show();

private:
    const SharedState& m_state;
    std::wstring m_strFolder;
};

}  // namespace vantrel
