// What the grids of the three reports share.
#pragma once

#include <array>
#include <optional>

#include "common/database.h"
#include "common/shared_state.h"
#include "platform/grid.h"

namespace vantrel {

inline constexpr wchar_t kExportTitle[] = L"保存为 CSV 文件";

using ColumnWidths = std::array<int, 4>;  // Of the first columns.

// What a grid shows until a query is bound to it.
void ShowUnboundHeader(Grid& grid);
// If the database cannot be read, leaves the grid as it was and returns why.
[[nodiscard]] std::optional<Error> BindQuery(Grid& grid, const SharedState& state, const std::wstring& sql,
                                             Database::Parameters parameters = {});

// Sets the widths, makes the header bold, and shades and sorts.
void FormatReportGrid(Grid& grid, const ColumnWidths& widths);
// Shades every second column and sorts by the first.
void ShadeAndSort(Grid& grid);

}  // namespace vantrel
