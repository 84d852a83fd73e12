#include "library/file_lists.h"

#include <algorithm>

#include "platform/text.h"

namespace vantrel {
namespace {

std::wstring Combine(const std::wstring& folder, std::wstring_view name) {
    return folder + (folder.ends_with(L'\\') ? L"" : L"\\") + std::wstring(name);
}

std::wstring Indented(size_t depth, std::wstring_view name) {
    return std::wstring(2 * depth, L' ').append(name);
}

}  // namespace

DirListBox::DirListBox(Container& parent, Rect place, const FileSystem& files)
    : ListBox(parent, place, Font{}), m_files(files) {
    onDoubleClick = [this] {
        if (ListIndex() != kNone) Attempt([&] { SetPath(std::wstring(m_entryPaths[ListIndex()])); });
    };
}

void DirListBox::SetPath(const std::wstring& path) {
    FolderContents contents = m_files.List(path);
    std::ranges::sort(contents.folders, LessNoCase);
    std::ranges::sort(contents.files, LessNoCase);

    // The root is a drive, or the \\server of a network path.
    const size_t rootLength = std::min(path.find(L'\\', 2), path.size());
    m_entryPaths = {path.substr(0, rootLength) + L'\\'};
    std::vector<std::wstring> entries = m_entryPaths;
    for (const auto name : Split(std::wstring_view(path).substr(rootLength), L"\\")) {
        if (name.empty()) continue;
        entries.push_back(Indented(entries.size(), name));
        m_entryPaths.push_back(Combine(m_entryPaths.back(), name));
    }
    const size_t depth = entries.size();
    m_path = m_entryPaths.back();
    for (const std::wstring& name : contents.folders) {
        entries.push_back(Indented(depth, name));
        m_entryPaths.push_back(Combine(m_path, name));
    }

    m_fileNames = std::move(contents.files);
    SetItems(std::move(entries));
    Select(static_cast<int>(depth) - 1);
    Raise(onPathChange);
}

DriveListBox::DriveListBox(Container& parent, Rect place, const FileSystem& files)
    : ComboBox(parent, place, Font{}) {
    SetItems(files.Drives());
}

void DriveListBox::ShowDriveOf(std::wstring_view path) {
    const auto found =
        std::ranges::find_if(Items(), [&](auto& drive) { return EqualsNoCase(drive, path.substr(0, 2)); });
    Select(found == Items().end() ? kNone : static_cast<int>(found - Items().begin()));
}

}  // namespace vantrel
