#include "common/grid_export.h"

#include "common/messages.h"
#include "platform/text.h"

namespace vantrel {

void ExportGridToFile(const Services& services, Grid& grid, const std::wstring& file,
                      const std::wstring& delimiter, const std::wstring& quote) {
    std::wstring text;
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int col = 0; col < grid.Cols(); ++col) {
            if (col > 0) text += delimiter;
            text += Quoted(grid.TextMatrix(row, col), quote);
        }
        text += kCrLf;
    }
    grid.SetCurrent({grid.Rows() - 1, grid.Cols() - 1});
    AttemptOrReport(services.screen, L"无法导出到 " + file, [&] { services.files.WriteAnsi(file, text); });
}

void ExportGridAsCsv(const Services& services, Grid& grid, const std::wstring& dialogTitle) {
    const std::wstring file =
        services.screen.ChooseFile({.purpose = FileDialog::Purpose::Save,
                                    .title = dialogTitle,
                                    .filterName = L"CSV Files",
                                    .filterPattern = L"*.CSV",
                                    .defaultExtension = L"CSV",
                                    .initialFolder = services.environment.AddInFolder()});
    if (!file.empty()) ExportGridToFile(services, grid, file, L",", L"\"");
}

}  // namespace vantrel
