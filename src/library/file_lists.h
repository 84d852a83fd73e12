// The drive, folder and file lists of the code library's file picker.
#pragma once

#include "platform/controls.h"
#include "platform/services.h"

namespace vantrel {

// Shows a folder below the folders that lead to it, and its subfolders below that.
class DirListBox : public ListBox {
public:
    DirListBox(Container& parent, Rect place, const FileSystem& files);

    const std::wstring& Path() const { return m_path; }
    // The names of the files in that folder, sorted.
    const std::vector<std::wstring>& Files() const { return m_fileNames; }
    // Fails, and stays where it is, if the folder cannot be read.
    void SetPath(const std::wstring& path);

    std::function<void()> onPathChange;

private:
    const FileSystem& m_files;
    std::wstring m_path;
    std::vector<std::wstring> m_fileNames;
    std::vector<std::wstring> m_entryPaths;
};

class DriveListBox : public ComboBox {
public:
    DriveListBox(Container& parent, Rect place, const FileSystem& files);

    // Selects the drive that a path lies on; none for a network path.
    void ShowDriveOf(std::wstring_view path);
};

}  // namespace vantrel
