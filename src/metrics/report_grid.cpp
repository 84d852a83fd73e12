#include "metrics/report_grid.h"

namespace vantrel {

void ShowUnboundHeader(Grid& grid) {
    grid.SetRow(0, {L"ProjectName", L"ModuleName", L"Designer", L"Time"});
}

std::optional<Error> BindQuery(Grid& grid, const SharedState& state, const std::wstring& sql,
                               Database::Parameters parameters) {
    try {
        grid.Bind(Database(state.gConnStr).QueryWithHeader(sql, parameters));
        return std::nullopt;
    } catch (const Error& error) {
        return error;
    }
}

void FormatReportGrid(Grid& grid, const ColumnWidths& widths) {
    for (int col = 0; col < std::ssize(widths); ++col) grid.SetColWidth(col, widths[col]);
    grid.boldHeader = true;
    ShadeAndSort(grid);
}

void ShadeAndSort(Grid& grid) {
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
        const bool shaded = (col - grid.FixedCols()) % 2 == 0;
        grid.SetColColor(col, shaded ? std::optional(kLightGrey) : std::nullopt);
    }
    grid.Sort(0);
}

}  // namespace vantrel
